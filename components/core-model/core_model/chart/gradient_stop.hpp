#pragma once
// GradientStop: one colour stop of a chart area's gradient, at a fraction of the way (0 start,
// 1 end). Positions are kept as given, outside 0..1 too. (Theme gradients have a stop type of
// their own.)
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct GradientStop {
  double pos = 0;
  color::Color color;
  bool operator==(const GradientStop&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::GradientStop> {
  using T = core_model::chart::GradientStop;
  static constexpr std::string_view name = "GradientStop";
  static constexpr auto members = json::Members{json::required("pos", &T::pos), json::required("color", &T::color)};
};
JSON_CODEC(core_model::chart::GradientStop);
