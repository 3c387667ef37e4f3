#include <cmath>

#include "base/quoted.hpp"
#include "model_prisk/chart/chart_data.hpp"

namespace model_prisk::chart {

Refusal ChartData::validate() const {
  if (series.size() > max_series) return "more than " + std::to_string(max_series) + " series";
  if (categories.size() > max_categories) return "more than " + std::to_string(max_categories) + " categories";
  // Empty cells are fine; a number must have a JSON form and a cell in the embedded workbook.
  for (const auto& s : series)
    for (const auto& v : s.values)
      if (v && !std::isfinite(*v)) return "series " + base::quoted(s.name) + " has a value that is not finite";
  return std::nullopt;
}

}  // namespace model_prisk::chart
