// The JSON reader and writer of ChartTitle, compiled once here.
#include "core_model/chart/chart_title.hpp"

JSON_CODEC_DEFINE(core_model::chart::ChartTitle)
