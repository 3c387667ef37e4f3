#include "core_model/chart/line_dash.hpp"

namespace core_model::chart {

// The JSON names are the preset names, so one table serves both.
std::optional<LineDash> line_dash_from_name(std::string_view name) { return json::from_name<LineDash>(name); }

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::LineDash)
