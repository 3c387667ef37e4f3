#pragma once
// normalize_group_kind: settles a chart group's kind against what its series show, so that a
// part read and written again means the same. A line group shows markers only when some series
// does; a scatter group's style follows its series' lines, markers and smoothing; smoothing
// outside line and scatter groups means nothing. Bare "no marker" and "no line" settings that the
// settled kind already implies are removed from the series.
#include <vector>

#include "core_model/chart/chart_kind.hpp"
#include "core_model/chart/series.hpp"

namespace fmt_ooxml::chart {

void normalize_group_kind(core_model::chart::ChartKind& kind, std::vector<core_model::chart::Series>& series);

}  // namespace fmt_ooxml::chart
