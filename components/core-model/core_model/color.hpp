#pragma once
// Color: the colour value of every model. It stays symbolic (automatic, fixed, or a theme slot with
// a tint) and becomes an Rgb only when resolved against a colour scheme.
//
// Equality is by case: rgb colours by their channels, theme colours by slot and by tint as numbers
// (0 equals -0, a NaN tint equals nothing). Two colours that resolve alike through different cases
// are not equal.
#include <array>
#include <string_view>
#include <tuple>
#include <variant>

#include "core_model/apply_tint.hpp"
#include "core_model/color_scheme.hpp"
#include "core_model/rgb.hpp"
#include "core_model/theme_color_slot.hpp"
#include "json/json.hpp"

namespace core_model::color {

// No colour of its own: whoever resolves it supplies one (the text colour that fits the
// background, say).
struct AutoColor {
  bool operator==(const AutoColor&) const = default;
};

// A scheme colour with a lightness tint: 0 unchanged, towards -1 black, towards 1 white. A tint
// beyond ±1 is kept as given and acts as ±1 when resolved. With `white_mix` a tint above 0 is the
// one of DrawingML's a:tint, the colour mixed with white in linear light (mix_white), not its HSL
// lightness raised: the two differ on saturated colours (a 20 % a:tint of a navy is a pale grey
// blue, its lightness raised a bright blue).
struct ThemeColor {
  ThemeColorSlot slot = ThemeColorSlot::Dark1;
  double tint = 0;
  bool white_mix = false;
  bool operator==(const ThemeColor&) const = default;
};

struct Color : std::variant<AutoColor, Rgb, ThemeColor> {
  using variant::variant;

  // The automatic colour for auto, the own colour for rgb, the tinted scheme colour for theme.
  Rgb resolve(const ColorScheme& scheme, Rgb automatic) const;

  bool operator==(const Color&) const = default;
};

}  // namespace core_model::color

template <>
struct json::Record<core_model::color::ThemeColor> {
  using T = core_model::color::ThemeColor;
  static constexpr std::string_view name = "variant Color::Theme";
  // The array form holds slot and tint; "whiteMix" comes in objects only, written when set.
  static constexpr std::size_t array_members = 2;
  static constexpr auto members = json::Members{json::required("slot", &T::slot), json::required("tint", &T::tint),
                                                json::defaulted("whiteMix", &T::white_mix, json::omit_if_false)};
};
JSON_CODEC(core_model::color::ThemeColor);

template <>
struct json::Choice<core_model::color::Color> {
  static constexpr std::string_view name = "Color";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"auto", "rgb", "theme"};
};
JSON_CODEC(core_model::color::Color);
