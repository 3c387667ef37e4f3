#pragma once
// TableData: the cells of a chart shape's data table, as the chart part writer asks for them by
// reference formula, so that the caches written beside each reference hold the table's current
// values. A reference is tied to the table only by its series' position and its exact formula text
// (formulas are never parsed: "Sheet1!B2:B5" and "Sheet1!$B$2:$B$5" are different keys). Built for
// the writing of one chart part; owns copies of what it holds.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "fmt_ooxml/chart/chart_data.hpp"
#include "model_prisk/chart/chart_shape.hpp"

namespace fmt_pptx::chart {

class TableData final : public fmt_ooxml::chart::ChartData {
 public:
  // Series i's name, values and categories (its own, else the chart's) answer with the table's
  // series i and categories; series beyond the table's, literals and every other reference get
  // no entry. The first series to name a formula decides its cells.
  static TableData create(const model_prisk::chart::ChartShape& shape);

  std::optional<fmt_ooxml::chart::RefData> resolve(std::string_view formula) const override;

 private:
  TableData() = default;
  std::map<std::string, fmt_ooxml::chart::RefData, std::less<>> entries_;
};

}  // namespace fmt_pptx::chart
