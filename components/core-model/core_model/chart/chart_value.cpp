// The JSON reader and writer of ChartValue, compiled once here.
#include "core_model/chart/chart_value.hpp"

JSON_CODEC_DEFINE(core_model::chart::ChartValue)
