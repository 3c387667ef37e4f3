// The JSON reader and writer of Bar, Line, Area, Scatter, Unsupported, ChartKind, compiled once here.
#include "core_model/chart/chart_kind.hpp"

#include "base/choice_define.hpp"

namespace core_model::chart {

BASE_CHOICE_DEFINE(ChartKind)

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::chart_kind::Bar)
JSON_CODEC_DEFINE(core_model::chart::chart_kind::Line)
JSON_CODEC_DEFINE(core_model::chart::chart_kind::Area)
JSON_CODEC_DEFINE(core_model::chart::chart_kind::Scatter)
JSON_CODEC_DEFINE(core_model::chart::chart_kind::Unsupported)
JSON_CODEC_DEFINE(core_model::chart::ChartKind)
