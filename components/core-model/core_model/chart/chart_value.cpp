// The JSON reader and writer of ChartValue, compiled once here.
#include "core_model/chart/chart_value.hpp"

#include "base/choice_define.hpp"

namespace core_model::chart {

BASE_CHOICE_DEFINE(ChartValue)

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::ChartValue)
