#include <algorithm>
#include <utility>
#include <variant>

#include "model_prisk/chart/chart_shape.hpp"
#include "model_prisk/chart/sheet_ref.hpp"

namespace model_prisk::chart {

namespace {

using core_model::chart::DataPoint;
using core_model::chart::DataRef;
using core_model::chart::Series;
using core_model::chart::TextSource;

DataRef sheet_range(std::size_t col, std::size_t first_row, std::size_t last_row) {
  return DataRef::Ref{sheet_ref(col, first_row, last_row), std::nullopt};
}

}  // namespace

void ChartShape::canonicalize() {
  data.normalize();
  // A chart of the unsupported kind is written back as the XML it was read from.
  if (std::holds_alternative<core_model::chart::ChartKind::Unsupported>(chart.kind)) return;

  const std::size_t n = data.categories.size();
  // Without categories the values still point at one row, so every series keeps a reference.
  const std::size_t m = std::max<std::size_t>(n, 1);
  const std::size_t count = data.series.size();

  // Added series plot like the last one did: same own kind and axis group.
  Series added;
  if (!chart.series.empty()) {
    added.kind = chart.series.back().kind;
    added.axis = chart.series.back().axis;
  }
  if (chart.series.size() > count)
    chart.series.erase(chart.series.begin() + static_cast<std::ptrdiff_t>(count), chart.series.end());
  while (chart.series.size() < count) chart.series.push_back(added);

  // Chart series follow data series by position; series k takes column k + 1 (B, C, ...).
  for (std::size_t k = 0; k < count; ++k) {
    Series& s = chart.series[k];
    const std::size_t col = k + 1;
    if (!s.name || !std::holds_alternative<TextSource::Literal>(*s.name))
      s.name = TextSource::Ref{sheet_ref(col, 1, 1), std::nullopt};
    s.values = sheet_range(col, 2, m + 1);
    s.categories.reset();
    std::erase_if(s.data_points, [m](const DataPoint& p) { return p.idx >= m; });
  }
  if (n == 0) chart.categories.reset();
  else chart.categories = sheet_range(0, 2, m + 1);
}

void ChartShape::set_data(ChartData table) {
  data = std::move(table);
  workbook.reset();
  canonicalize();
}

}  // namespace model_prisk::chart
