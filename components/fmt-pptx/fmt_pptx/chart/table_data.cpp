#include "fmt_pptx/chart/table_data.hpp"

#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/chart/value_text.hpp"

namespace fmt_pptx::chart {

namespace cm = core_model::chart;
using fmt_ooxml::chart::RefData;

std::optional<RefData> TableData::resolve(std::string_view formula) const {
  auto found = entries_.find(formula);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

TableData TableData::create(const model_prisk::chart::ChartShape& shape) {
  TableData table;
  const auto& data = shape.data;
  const auto& chart = shape.chart;

  RefData categories;
  categories.values.reserve(data.categories.size());
  for (const auto& text : data.categories) {
    if (auto number = category_number(text)) categories.values.emplace_back(cm::ChartValue(*number), text);
    else categories.values.emplace_back(cm::ChartValue(text), text);
  }

  // A formula keeps the first entry made for it; `make` runs only for a new one.
  auto add = [&](const cm::DataRef& ref, auto&& make) {
    if (const auto* r = std::get_if<cm::DataRef::Ref>(&ref))
      if (!table.entries_.contains(r->formula)) table.entries_.try_emplace(r->formula, make());
  };

  for (std::size_t i = 0; i < chart.series.size() && i < data.series.size(); ++i) {
    const auto& series = chart.series[i];
    const auto& column = data.series[i];
    if (series.name)
      if (const auto* r = std::get_if<cm::TextSource::Ref>(&*series.name))
        table.entries_.try_emplace(r->formula,
                                   RefData{.values = {{cm::ChartValue(column.name), column.name}}, .format_code = {}});
    add(series.values, [&] {
      RefData values{.values = {}, .format_code = column.format_code};
      values.values.reserve(column.values.size());
      for (const auto& value : column.values) {
        if (value) values.values.emplace_back(cm::ChartValue(*value), value_text(cm::ChartValue(*value)));
        else values.values.emplace_back(cm::ChartValue(cm::Blank{}), std::string());
      }
      return values;
    });
    const auto& own = series.categories ? series.categories : chart.categories;
    if (own) add(*own, [&] { return categories; });
  }
  return table;
}

}  // namespace fmt_pptx::chart
