#pragma once
// Legend: the chart's legend, at a side or corner, optionally laid over the plot area. Its manual
// position and text format belong to the chart itself.
#include <string_view>
#include <tuple>

#include "core_model/chart/chart_choices.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Legend {
  LegendPosition position = LegendPosition::Right;
  bool overlay = false;
  bool operator==(const Legend&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::Legend> {
  using T = core_model::chart::Legend;
  static constexpr std::string_view name = "Legend";
  static constexpr auto members = json::Members{json::required("position", &T::position),
                                                json::defaulted("overlay", &T::overlay, json::omit_if_false)};
};
JSON_CODEC(core_model::chart::Legend);
