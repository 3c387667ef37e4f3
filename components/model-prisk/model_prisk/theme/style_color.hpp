#pragma once
// StyleColor: a colour of a theme's format scheme, a base and the modifiers applied to it in
// order. It stays symbolic: order and repetitions of the modifiers are kept, and nothing here
// turns it into an Rgb.
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/theme/color_base.hpp"
#include "model_prisk/theme/color_mod.hpp"

namespace model_prisk::theme {

struct StyleColor {
  ColorBase base;
  std::vector<ColorMod> mods;

  // The placeholder colour with a copy of `mods`, in their order.
  static StyleColor placeholder(std::span<const ColorMod> mods = {});

  bool operator==(const StyleColor&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::StyleColor> {
  using T = model_prisk::theme::StyleColor;
  static constexpr std::string_view name = "StyleColor";
  static constexpr auto members =
      json::Members{json::required("base", &T::base), json::defaulted("mods", &T::mods, json::omit_if_empty)};
};
JSON_CODEC(model_prisk::theme::StyleColor);
