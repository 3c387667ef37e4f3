#pragma once
// Writing the series of a chart part ("c:ser") in the form its group's kind calls for, and every
// data reference with the values cached beside it. Current cell values come from the caller
// through ChartData; a formula the caller does not know is written with the model's cache.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core_model/chart/chart.hpp"
#include "fmt_ooxml/chart/cache.hpp"
#include "fmt_ooxml/chart/chart_data.hpp"
#include "xml/out.hpp"

namespace fmt_ooxml::chart {

// The number ("c:idx") of each series, which picks its automatic colour: the number the series
// holds, for the first series holding it; else its position, unless a series holds that; else
// the smallest number no series has. No two series get one number.
std::vector<std::uint32_t> series_numbers(const std::vector<core_model::chart::Series>& series);

// Series `index` of the chart, inside the group element of kind `group` that the caller opened,
// numbered `number` (by default, as `series_numbers` numbers it).
void write_series(xml::XmlOut& out, const core_model::chart::Chart& chart, const core_model::chart::ChartKind& group,
                  std::size_t index, const ChartData& data, std::optional<std::uint32_t> number = std::nullopt);

// "c:numRef", "c:strRef", "c:numLit" or "c:strLit" with its points. `numeric` asks for a numeric
// form whatever the values are; otherwise text values (or no numbers at all) give a text form.
void write_data(xml::XmlOut& out, const core_model::chart::DataRef& ref, const ChartData& data, Numeric numeric);

}  // namespace fmt_ooxml::chart
