#pragma once
// Series: one data series of a chart: where its values, categories and name come from, its own
// kind inside a combination chart, its axis group, formats and annotations, and the number a file
// gave it. Only "values" is required; "smooth", when present, is written also when false, and
// absent differs from false.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/chart/chart_choices.hpp"
#include "core_model/chart/chart_kind.hpp"
#include "core_model/chart/data_labels.hpp"
#include "core_model/chart/data_point.hpp"
#include "core_model/chart/data_ref.hpp"
#include "core_model/chart/error_bars.hpp"
#include "core_model/chart/fill.hpp"
#include "core_model/chart/line_format.hpp"
#include "core_model/chart/marker.hpp"
#include "core_model/chart/text_source.hpp"
#include "core_model/chart/trendline.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Series {
  std::optional<TextSource> name;
  DataRef values;
  std::optional<DataRef> categories;
  std::optional<ChartKind> kind;
  AxisGroup axis = AxisGroup::Primary;
  std::optional<Fill> fill;
  std::optional<LineFormat> line;
  std::optional<Marker> marker;
  std::vector<DataPoint> data_points;
  std::optional<DataLabels> data_labels;
  std::optional<Trendline> trendline;
  std::optional<bool> smooth;
  std::vector<ErrorBars> error_bars;
  // The series' number in its chart ("c:idx"), which picks its automatic colour; none: its
  // position. Kept only where a file numbered it otherwise.
  std::optional<std::uint32_t> idx;
  bool operator==(const Series&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::Series> {
  using T = core_model::chart::Series;
  static constexpr std::string_view name = "Series";
  // The number a file gave the series comes in objects only.
  static constexpr std::size_t array_members = 13;
  static constexpr auto members = json::Members{json::optional("name", &T::name),
                                                json::required("values", &T::values),
                                                json::optional("categories", &T::categories),
                                                json::optional("kind", &T::kind),
                                                json::defaulted("axis", &T::axis, json::omit_if_default),
                                                json::optional("fill", &T::fill),
                                                json::optional("line", &T::line),
                                                json::optional("marker", &T::marker),
                                                json::defaulted("dataPoints", &T::data_points, json::omit_if_empty),
                                                json::optional("dataLabels", &T::data_labels),
                                                json::optional("trendline", &T::trendline),
                                                json::optional("smooth", &T::smooth),
                                                json::defaulted("errorBars", &T::error_bars, json::omit_if_empty),
                                                json::optional("idx", &T::idx)};
};
JSON_CODEC(core_model::chart::Series);
