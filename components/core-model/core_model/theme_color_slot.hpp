#pragma once
// ThemeColorSlot: the twelve colours of a theme's colour scheme. The enumerator's position is the
// index of its colour in ColorScheme::colors.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::color {

enum class ThemeColorSlot : unsigned char {
  Dark1,
  Light1,
  Dark2,
  Light2,
  Accent1,
  Accent2,
  Accent3,
  Accent4,
  Accent5,
  Accent6,
  Hyperlink,
  FollowedHyperlink,
};

inline constexpr std::size_t theme_color_slot_count = 12;

constexpr std::size_t slot_index(ThemeColorSlot slot) { return static_cast<std::size_t>(slot); }

// The slot of a scheme-colour name as package parts write it ("dk1" or "tx1", "lt1" or "bg1", …,
// "hlink", "folHlink"); none for any other text. The match is exact and case-sensitive, so "phClr"
// (the placeholder colour, resolved elsewhere) gives none.
std::optional<ThemeColorSlot> theme_color_slot_from_ooxml_name(std::string_view name);

}  // namespace core_model::color

// The package names are not accepted here.
template <>
struct json::Enum<core_model::color::ThemeColorSlot> {
  using E = core_model::color::ThemeColorSlot;
  static constexpr std::string_view name = "ThemeColorSlot";
  static constexpr std::array<std::pair<E, std::string_view>, 12> names{{
      {E::Dark1, "dark1"},
      {E::Light1, "light1"},
      {E::Dark2, "dark2"},
      {E::Light2, "light2"},
      {E::Accent1, "accent1"},
      {E::Accent2, "accent2"},
      {E::Accent3, "accent3"},
      {E::Accent4, "accent4"},
      {E::Accent5, "accent5"},
      {E::Accent6, "accent6"},
      {E::Hyperlink, "hyperlink"},
      {E::FollowedHyperlink, "followedHyperlink"},
  }};
};
JSON_CODEC(core_model::color::ThemeColorSlot);
