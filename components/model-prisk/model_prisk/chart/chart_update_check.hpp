#pragma once
// check_chart_update: the rules a chart must keep to replace a chart shape's chart: a chart of the
// unsupported kind is read-only (kept as its file's XML), so no chart may become one, and the style
// must be one of the 48 built-in chart styles.
#include <optional>
#include <string>

#include "core_model/chart/chart.hpp"
#include "model_prisk/refusal.hpp"

namespace model_prisk::chart {

// Nothing when the chart may replace a shape's chart, else the message of the first broken rule.
Refusal check_chart_update(const core_model::chart::Chart& chart);

}  // namespace model_prisk::chart
