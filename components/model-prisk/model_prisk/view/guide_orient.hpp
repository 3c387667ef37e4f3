#pragma once
// GuideOrient: the direction of a drawing guide's line. A guide must always name it.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::view {

enum class GuideOrient { Vertical, Horizontal };

}  // namespace model_prisk::view

template <>
struct json::Enum<model_prisk::view::GuideOrient> {
  using E = model_prisk::view::GuideOrient;
  static constexpr std::string_view name = "GuideOrient";
  static constexpr std::array<std::pair<E, std::string_view>, 2> names{
      {{E::Vertical, "vertical"}, {E::Horizontal, "horizontal"}}};
};
JSON_CODEC(model_prisk::view::GuideOrient);
