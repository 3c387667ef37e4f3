// The JSON reader and writer of Trendline, compiled once here.
#include "core_model/chart/trendline.hpp"

JSON_CODEC_DEFINE(core_model::chart::Trendline)
