// The JSON reader and writer of Fixed, Percentage, StdDev, Custom, ErrorAmount, compiled once here.
#include "core_model/chart/error_amount.hpp"

#include "base/choice_define.hpp"

namespace core_model::chart {

BASE_CHOICE_DEFINE(ErrorAmount)

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::error_amount::Fixed)
JSON_CODEC_DEFINE(core_model::chart::error_amount::Percentage)
JSON_CODEC_DEFINE(core_model::chart::error_amount::StdDev)
JSON_CODEC_DEFINE(core_model::chart::error_amount::Custom)
JSON_CODEC_DEFINE(core_model::chart::ErrorAmount)
