#pragma once
// ChartData: how the chart part writer asks its caller for the current cells of a reference, so
// that the caches it writes match the caller's data. RefData is one answer: the cells in order,
// each as its value (which decides numeric or text caches) and its display text, with the cells'
// number format. The writer falls back to the caches the model keeps when the caller does not
// know a formula. (A chart shape's data table is a different type, in the presentation model.)
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core_model/chart/chart_value.hpp"

namespace fmt_ooxml::chart {

struct RefData {
  std::vector<std::pair<core_model::chart::ChartValue, std::string>> values;
  std::optional<std::string> format_code;
  bool operator==(const RefData&) const = default;
};

class ChartData {
 public:
  virtual ~ChartData() = default;
  // The cells of the formula exactly as the model holds it; none when unknown. May be called
  // several times with one formula.
  virtual std::optional<RefData> resolve(std::string_view formula) const = 0;
};

// A source that knows no formula: every reference is written from the model's caches.
class NoChartData final : public ChartData {
 public:
  std::optional<RefData> resolve(std::string_view) const override { return std::nullopt; }
};

}  // namespace fmt_ooxml::chart
