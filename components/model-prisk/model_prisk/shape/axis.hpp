#pragma once
// Axis: the direction in which shapes are distributed: horizontal spaces x by the widths, vertical
// spaces y by the heights.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::shape {

enum class Axis : std::uint8_t { Horizontal, Vertical };

}  // namespace model_prisk::shape

template <>
struct json::Enum<model_prisk::shape::Axis> {
  using E = model_prisk::shape::Axis;
  static constexpr std::string_view name = "Axis";
  static constexpr std::array<std::pair<E, std::string_view>, 2> names{
      {{E::Horizontal, "horizontal"}, {E::Vertical, "vertical"}}};
};
JSON_CODEC(model_prisk::shape::Axis);
