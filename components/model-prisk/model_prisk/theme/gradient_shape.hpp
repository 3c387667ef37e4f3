#pragma once
// GradientShape: how a gradient runs: linear along its angle, or a path gradient following a
// circle, a rectangle or the outline of the filled shape. Shared by the theme's style gradients
// and by gradient backgrounds.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::theme {

enum class GradientShape : std::uint8_t { Linear, Circle, Rect, Shape };

}  // namespace model_prisk::theme

template <>
struct json::Enum<model_prisk::theme::GradientShape> {
  using E = model_prisk::theme::GradientShape;
  static constexpr std::string_view name = "GradientShape";
  static constexpr std::array<std::pair<E, std::string_view>, 4> names{
      {{E::Linear, "linear"}, {E::Circle, "circle"}, {E::Rect, "rect"}, {E::Shape, "shape"}}};
};
JSON_CODEC(model_prisk::theme::GradientShape);
