#pragma once
// Core-model tests read their cases through both reading paths.
#include "json_testing/read_paths.hpp"

using json_testing::read_both;
