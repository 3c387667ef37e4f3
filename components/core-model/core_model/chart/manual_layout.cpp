// The JSON reader and writer of ManualLayout, compiled once here.
#include "core_model/chart/manual_layout.hpp"

JSON_CODEC_DEFINE(core_model::chart::ManualLayout)
