#pragma once
// Reading one series ("ser") of a supported chart group: its data sources (values, categories,
// name, label range, custom error amounts), formats, points, labels, trendline and error bars.
#include <optional>
#include <string>

#include "core_model/chart/chart_kind.hpp"
#include "core_model/chart/data_ref.hpp"
#include "core_model/chart/series.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// The series with `kind` none and the primary axis; only whether `kind` is a scatter group
// matters (its values are "yVal" and its categories "xVal").
core_model::chart::Series read_series(const xml::El& ser, const core_model::chart::ChartKind& kind,
                                      ChartReadContext& ctx);

// A data source ("val", "cat", "xVal", "yVal", "plus", "minus"): a reference with the values it
// cached, or a literal list; none when it holds neither or a reference has no formula.
std::optional<core_model::chart::DataRef> read_data(const xml::El& source, ChartReadContext& ctx);

// The "formatCode" of the cache of the series' values; none when it has none.
std::optional<std::string> values_format_code(const xml::El& ser, const core_model::chart::ChartKind& kind);

}  // namespace fmt_ooxml::chart
