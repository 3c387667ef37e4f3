// The JSON reader and writer of Solid, Gradient, Picture, AreaFill, compiled once here.
#include "core_model/chart/area_fill.hpp"

#include "base/choice_define.hpp"

namespace core_model::chart {

BASE_CHOICE_DEFINE(AreaFill)

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::area_fill::Solid)
JSON_CODEC_DEFINE(core_model::chart::area_fill::Gradient)
JSON_CODEC_DEFINE(core_model::chart::area_fill::Picture)
JSON_CODEC_DEFINE(core_model::chart::AreaFill)
