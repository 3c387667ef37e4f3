#include "fmt_pptx/chart/shape_from_chart.hpp"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/chart/value_text.hpp"

namespace fmt_pptx::chart {

namespace cm = core_model::chart;
namespace mc = model_prisk::chart;

namespace {

// The cells a source holds: a literal's values, a reference's cache (none without one).
const std::vector<cm::ChartValue>* cells_of(const cm::DataRef& ref) {
  if (const auto* literal = std::get_if<cm::DataRef::Literal>(&ref)) return &literal->values;
  const auto& r = std::get<cm::DataRef::Ref>(ref);
  return r.cache ? &*r.cache : nullptr;
}

std::string name_of(const std::optional<cm::TextSource>& name) {
  if (!name) return {};
  if (const auto* literal = std::get_if<cm::TextSource::Literal>(&*name)) return literal->text;
  return std::get<cm::TextSource::Ref>(*name).cache.value_or(std::string());
}

std::optional<double> number_of(const cm::ChartValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return read_number(*text);
  return std::nullopt;
}

// The series' own categories of the first series, when the chart also has shared ones; else the
// first series' own categories that exist; no source when there are no series.
const cm::DataRef* category_source(const cm::Chart& chart) {
  if (chart.series.empty()) return nullptr;
  if (chart.categories) {
    const auto& first = chart.series.front().categories;
    return first ? &*first : &*chart.categories;
  }
  for (const auto& series : chart.series)
    if (series.categories) return &*series.categories;
  return nullptr;
}

void drop_cache(cm::DataRef& ref) {
  if (auto* r = std::get_if<cm::DataRef::Ref>(&ref)) r->cache.reset();
}

}  // namespace

mc::ChartShape shape_from_chart(cm::Chart chart, std::optional<core_model::media::MediaId> workbook,
                                std::span<const std::optional<std::string>> value_formats) {
  mc::ChartData data;
  std::size_t rows = 0;
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const auto& series = chart.series[i];
    mc::ChartSeriesData column{.name = name_of(series.name), .values = {}, .format_code = std::nullopt};
    if (const auto* cells = cells_of(series.values)) {
      column.values.reserve(cells->size());
      for (const auto& cell : *cells) column.values.push_back(number_of(cell));
    }
    if (i < value_formats.size()) column.format_code = value_formats[i];
    rows = std::max(rows, column.values.size());
    data.series.push_back(std::move(column));
  }

  if (const auto* source = category_source(chart))
    if (const auto* cells = cells_of(*source))
      for (const auto& cell : *cells) data.categories.push_back(value_text(cell));
  rows = std::max(rows, data.categories.size());
  if (data.categories.empty()) {
    for (std::size_t i = 1; i <= rows; ++i) data.categories.push_back(std::to_string(i));
  } else {
    data.categories.resize(rows);
  }

  for (auto& series : chart.series) {
    if (series.name)
      if (auto* r = std::get_if<cm::TextSource::Ref>(&*series.name)) r->cache.reset();
    drop_cache(series.values);
    if (series.categories) drop_cache(*series.categories);
  }
  if (chart.categories) drop_cache(*chart.categories);

  data.normalize();
  return mc::ChartShape{
      .chart = std::move(chart), .data = std::move(data), .workbook = workbook, .theme_override = std::nullopt};
}

}  // namespace fmt_pptx::chart
