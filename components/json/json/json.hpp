#pragma once
// The JSON layer: a pull reader over text or buffered content, declarative records and choices,
// and a compact streaming writer. See record.hpp and choice.hpp for how a type declares its form.
#include "json/choice.hpp"
#include "json/codec.hpp"
#include "json/error.hpp"
#include "json/record.hpp"
#include "json/value.hpp"
#include "json/writer.hpp"
