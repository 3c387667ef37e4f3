#include <utility>
#include <variant>

#include "model_prisk/chart/chart_shape.hpp"

namespace model_prisk::chart {

namespace {

namespace cc = core_model::chart;

// Gap width and overlap of a new bar chart: side-by-side bars leave gaps and part-overlap, stacked
// ones overlap fully.
void set_bar_spacing(cc::Chart& chart, const cc::ChartKind::Bar& bar) {
  const bool stacked = bar.grouping == cc::Grouping::Stacked || bar.grouping == cc::Grouping::PercentStacked;
  chart.gap_width = stacked ? 150 : 219;
  chart.overlap = stacked ? 100 : -27;
}

}  // namespace

ChartShape ChartShape::sample(cc::ChartKind kind) {
  const bool scatter = std::holds_alternative<cc::ChartKind::Scatter>(kind);
  const bool pie = std::holds_alternative<cc::ChartKind::Pie>(kind);
  const bool doughnut = std::holds_alternative<cc::ChartKind::Doughnut>(kind);

  ChartShape shape;
  shape.data = scatter ? ChartData::sample_scatter() : ChartData::sample();
  const std::size_t series = shape.data.series.size();

  cc::Chart& chart = shape.chart;
  chart.title = cc::ChartTitle{};
  // With one series the title is automatic: the frontend shows the series' name.
  if (series != 1) chart.title->text = cc::TextSource::Literal{"Chart Title"};
  if (series >= 2 || pie || doughnut) chart.legend = cc::Legend{cc::LegendPosition::Bottom, false};
  if (const auto* bar = std::get_if<cc::ChartKind::Bar>(&kind)) set_bar_spacing(chart, *bar);
  if (pie || doughnut) chart.vary_colors = true;
  if (doughnut) chart.hole_size = 75;
  chart.kind = std::move(kind);

  shape.canonicalize();
  // A pie shows one series: keep the first and let the title follow its name.
  if (pie || doughnut) {
    shape.data.series.erase(shape.data.series.begin() + 1, shape.data.series.end());
    shape.canonicalize();
    chart.title = cc::ChartTitle{};
  }
  return shape;
}

}  // namespace model_prisk::chart
