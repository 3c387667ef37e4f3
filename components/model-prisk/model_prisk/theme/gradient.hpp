#pragma once
// Gradient: the gradient of a style fill. The stops are kept in their order along the gradient,
// as given: no count limit, no sorting, no range check.
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/theme/gradient_shape.hpp"
#include "model_prisk/theme/gradient_stop.hpp"

namespace model_prisk::theme {

struct Gradient {
  std::vector<GradientStop> stops;
  // The direction of a linear gradient, in degrees.
  double angle_deg = 0;
  GradientShape shape = GradientShape::Linear;
  // Whether the gradient turns with the shape it fills.
  bool rotate_with_shape = false;

  bool operator==(const Gradient&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::Gradient> {
  using T = model_prisk::theme::Gradient;
  static constexpr std::string_view name = "Gradient";
  static constexpr auto members =
      json::Members{json::required("stops", &T::stops), json::defaulted("angleDeg", &T::angle_deg),
                    json::defaulted("shape", &T::shape), json::defaulted("rotateWithShape", &T::rotate_with_shape)};
};
JSON_CODEC(model_prisk::theme::Gradient);
