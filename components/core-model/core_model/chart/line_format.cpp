// The JSON reader and writer of LineFormat, compiled once here.
#include "core_model/chart/line_format.hpp"

JSON_CODEC_DEFINE(core_model::chart::LineFormat)
