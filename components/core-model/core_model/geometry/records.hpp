#pragma once
// Evaluated geometry records of a shape at one size: connection sites, the text rectangle and the
// drag handles with what a client needs to turn a dragged position back into an adjust value.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"

namespace core_model::geometry {

// A connection site: position in the shape box and the direction a connector leaves it
// (0 right, 90 down, 180 left, 270 up). Connector ends name a site by its index in the list.
struct Site {
  double x = 0, y = 0, angle_deg = 0;
  bool operator==(const Site&) const = default;
};

// The text rectangle by its four edges (r and b are edges, not sizes).
struct TextRect {
  double l = 0, t = 0, r = 0, b = 0;
  bool operator==(const TextRect&) const = default;
};

// How one handle coordinate follows one adjust value: near the current value the position is
// base + k * value; min and max bound the value; samples are (value, position) in value order.
struct HandleAxis {
  std::string adj;
  double base = 0, k = 0, min = 0, max = 0;
  std::vector<std::pair<double, double>> samples;
  bool operator==(const HandleAxis&) const = default;
};

// A drag handle at its current position. For an x-y handle the axes move x and y; for a polar
// handle x_axis sets the distance from the box centre and y_axis is the angle itself (1/60000°).
struct AdjustHandle {
  double x = 0, y = 0;
  bool polar = false;
  std::optional<HandleAxis> x_axis;
  std::optional<HandleAxis> y_axis;
  bool operator==(const AdjustHandle&) const = default;
};

}  // namespace core_model::geometry

// Only ever written.
template <>
struct json::Record<core_model::geometry::Site> {
  using T = core_model::geometry::Site;
  static constexpr std::string_view name = "Site";
  static constexpr auto members =
      json::Members{json::required("x", &T::x), json::required("y", &T::y), json::required("angleDeg", &T::angle_deg)};
};
JSON_CODEC(core_model::geometry::Site);
template <>
struct json::Record<core_model::geometry::TextRect> {
  using T = core_model::geometry::TextRect;
  static constexpr std::string_view name = "TextRect";
  static constexpr auto members = json::Members{json::required("l", &T::l), json::required("t", &T::t),
                                                json::required("r", &T::r), json::required("b", &T::b)};
};
JSON_CODEC(core_model::geometry::TextRect);
template <>
struct json::Record<core_model::geometry::HandleAxis> {
  using T = core_model::geometry::HandleAxis;
  static constexpr std::string_view name = "HandleAxis";
  static constexpr auto members =
      json::Members{json::required("adj", &T::adj), json::required("base", &T::base),
                    json::required("k", &T::k),     json::required("min", &T::min),
                    json::required("max", &T::max), json::defaulted("samples", &T::samples, json::omit_if_empty)};
};
JSON_CODEC(core_model::geometry::HandleAxis);
template <>
struct json::Record<core_model::geometry::AdjustHandle> {
  using T = core_model::geometry::AdjustHandle;
  static constexpr std::string_view name = "AdjustHandle";
  static constexpr auto members = json::Members{
      json::required("x", &T::x), json::required("y", &T::y), json::defaulted("polar", &T::polar, json::omit_if_false),
      json::optional("xAxis", &T::x_axis), json::optional("yAxis", &T::y_axis)};
};
JSON_CODEC(core_model::geometry::AdjustHandle);
