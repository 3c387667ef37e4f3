#pragma once
// ColorScheme: a named set of exactly twelve colours in slot order (index 0 is dark1, 11 is
// followedHyperlink). A default-constructed scheme is the suite's default, "Office".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/rgb.hpp"
#include "core_model/theme_color_slot.hpp"
#include "json/json.hpp"

namespace core_model::color {

using SlotColors = std::array<Rgb, theme_color_slot_count>;

struct ColorScheme {
  std::string name = "Office";
  SlotColors colors{{
      {0x00, 0x00, 0x00},  // dark1
      {0xFF, 0xFF, 0xFF},  // light1
      {0x44, 0x54, 0x6A},  // dark2
      {0xE7, 0xE6, 0xE6},  // light2
      {0x44, 0x72, 0xC4},  // accent1
      {0xED, 0x7D, 0x31},  // accent2
      {0xA5, 0xA5, 0xA5},  // accent3
      {0xFF, 0xC0, 0x00},  // accent4
      {0x5B, 0x9B, 0xD5},  // accent5
      {0x70, 0xAD, 0x47},  // accent6
      {0x05, 0x63, 0xC1},  // hyperlink
      {0x95, 0x4F, 0x72},  // followedHyperlink
  }};

  const Rgb& at(ThemeColorSlot slot) const { return colors[slot_index(slot)]; }

  bool operator==(const ColorScheme&) const = default;
};

}  // namespace core_model::color

template <>
struct json::Record<core_model::color::ColorScheme> {
  using T = core_model::color::ColorScheme;
  static constexpr std::string_view name = "ColorScheme";
  static constexpr auto members = json::Members{json::required("name", &T::name), json::required("colors", &T::colors)};
};
JSON_CODEC(core_model::color::ColorScheme);
