#pragma once
// UpDownBars: the up/down bars of a line chart: the gap between bars (percent of a bar's width)
// and the formats of the up and the down bars.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/shape_format.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct UpDownBars {
  std::optional<std::uint16_t> gap_width;
  std::optional<ShapeFormat> up;
  std::optional<ShapeFormat> down;
  bool operator==(const UpDownBars&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::UpDownBars> {
  using T = core_model::chart::UpDownBars;
  static constexpr std::string_view name = "UpDownBars";
  static constexpr auto members = json::Members{json::optional("gapWidth", &T::gap_width), json::optional("up", &T::up),
                                                json::optional("down", &T::down)};
};
JSON_CODEC(core_model::chart::UpDownBars);
