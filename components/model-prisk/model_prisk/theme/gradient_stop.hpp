#pragma once
// GradientStop: one stop of a style gradient, its position as a fraction of the gradient's length
// (0 at the start, 1 at the end) and its style colour. Positions are kept as given.
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/theme/style_color.hpp"

namespace model_prisk::theme {

struct GradientStop {
  double pos = 0;
  StyleColor color;

  // Positions compare as numbers: -0 equals 0, NaN equals nothing.
  bool operator==(const GradientStop&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::GradientStop> {
  using T = model_prisk::theme::GradientStop;
  static constexpr std::string_view name = "GradientStop";
  static constexpr auto members = json::Members{json::required("pos", &T::pos), json::required("color", &T::color)};
};
JSON_CODEC(model_prisk::theme::GradientStop);
