#pragma once
// Gradient: the gradient of a style fill. The stops are kept in their order along the gradient,
// as given: no count limit, no sorting, no range check.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/theme/gradient_shape.hpp"
#include "model_prisk/theme/gradient_stop.hpp"

namespace model_prisk::theme {

// Where a path gradient starts: a rectangle given by its distance from each edge of the filled
// box, in thousandths of a percent of the box (50000 on every side is the centre).
struct GradientFocus {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  bool operator==(const GradientFocus&) const = default;
};

struct Gradient {
  std::vector<GradientStop> stops;
  // The direction of a linear gradient, in degrees.
  double angle_deg = 0;
  GradientShape shape = GradientShape::Linear;
  // Whether the gradient turns with the shape it fills.
  bool rotate_with_shape = false;
  // A path gradient's focus; none: the centre (50000 on every side).
  std::optional<GradientFocus> focus = std::nullopt;

  bool operator==(const Gradient&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::GradientFocus> {
  using T = model_prisk::theme::GradientFocus;
  static constexpr std::string_view name = "GradientFocus";
  static constexpr auto members =
      json::Members{json::required("left", &T::left), json::required("top", &T::top),
                    json::required("right", &T::right), json::required("bottom", &T::bottom)};
};
JSON_CODEC(model_prisk::theme::GradientFocus);

template <>
struct json::Record<model_prisk::theme::Gradient> {
  using T = model_prisk::theme::Gradient;
  static constexpr std::string_view name = "Gradient";
  static constexpr auto members =
      json::Members{json::required("stops", &T::stops), json::defaulted("angleDeg", &T::angle_deg),
                    json::defaulted("shape", &T::shape), json::defaulted("rotateWithShape", &T::rotate_with_shape),
                    json::optional("focus", &T::focus)};
};
JSON_CODEC(model_prisk::theme::Gradient);
