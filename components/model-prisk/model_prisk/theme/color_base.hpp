#pragma once
// ColorBase: what a theme style colour starts from before its modifiers: the placeholder colour
// (DrawingML "phClr", supplied by the object that applies the style), one of the twelve scheme
// slots, or a fixed colour.
#include <array>
#include <string_view>
#include <variant>

#include "core_model/rgb.hpp"
#include "core_model/theme_color_slot.hpp"
#include "json/json.hpp"

namespace model_prisk::theme {

struct PlaceholderColor {
  bool operator==(const PlaceholderColor&) const = default;
};

struct ColorBase : std::variant<PlaceholderColor, core_model::color::ThemeColorSlot, core_model::color::Rgb> {
  using variant::variant;
  using Placeholder = PlaceholderColor;
  using Scheme = core_model::color::ThemeColorSlot;
  using Rgb = core_model::color::Rgb;
};

}  // namespace model_prisk::theme

template <>
struct json::Choice<model_prisk::theme::ColorBase> {
  static constexpr std::string_view name = "ColorBase";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"placeholder", "scheme", "rgb"};
};
JSON_CODEC(model_prisk::theme::ColorBase);
