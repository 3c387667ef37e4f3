// The JSON reader and writer of Polynomial, MovingAverage, TrendlineKind, compiled once here.
#include "core_model/chart/trendline_kind.hpp"

JSON_CODEC_DEFINE(core_model::chart::trendline_kind::Polynomial)
JSON_CODEC_DEFINE(core_model::chart::trendline_kind::MovingAverage)
JSON_CODEC_DEFINE(core_model::chart::TrendlineKind)
