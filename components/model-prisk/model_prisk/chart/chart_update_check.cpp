/*
 * Tests the chart's kind first, then its style, and reports only the first failure.
 */
#include "model_prisk/chart/chart_update_check.hpp"

#include <variant>

namespace model_prisk::chart {

Refusal check_chart_update(const core_model::chart::Chart& chart) {
  if (std::holds_alternative<core_model::chart::ChartKind::Unsupported>(chart.kind))
    return "a chart cannot become an unsupported type";
  // Both ends are allowed: 1 and 48 pass, 0 and 49 are refused.
  if (chart.style == 0 || chart.style > 48)
    return "chart style " + std::to_string(static_cast<unsigned>(chart.style)) + " outside 1..48";
  return std::nullopt;
}

}  // namespace model_prisk::chart
