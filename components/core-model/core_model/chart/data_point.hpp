#pragma once
// DataPoint: the look of one point of a series (by its index from 0), overriding the series'
// fill, line and marker. Nothing ties the index to the series' points or keeps indexes distinct.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/fill.hpp"
#include "core_model/chart/line_format.hpp"
#include "core_model/chart/marker.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct DataPoint {
  std::uint32_t idx = 0;
  std::optional<Fill> fill;
  std::optional<LineFormat> line;
  std::optional<Marker> marker;
  bool operator==(const DataPoint&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::DataPoint> {
  using T = core_model::chart::DataPoint;
  static constexpr std::string_view name = "DataPoint";
  static constexpr auto members = json::Members{json::required("idx", &T::idx), json::optional("fill", &T::fill),
                                                json::optional("line", &T::line), json::optional("marker", &T::marker)};
};
JSON_CODEC(core_model::chart::DataPoint);
