#pragma once
// FontFace: the typeface of a run, either a name used as given (not checked against installed
// fonts, possibly empty) or a slot of the font scheme of the theme in force. A theme face keeps the
// slot only, so a new font scheme changes every run that points at it.
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "base/choice.hpp"
#include "core_model/theme_font_slot.hpp"
#include "json/json.hpp"

namespace core_model::font {

struct FontFace : std::variant<std::string, ThemeFontSlot> {
  using variant::variant;
  BASE_CHOICE(FontFace);

  static FontFace named(std::string name) { return FontFace(std::in_place_index<0>, std::move(name)); }
  static FontFace theme(ThemeFontSlot slot) { return FontFace(std::in_place_index<1>, slot); }
};

}  // namespace core_model::font

template <>
struct json::Choice<core_model::font::FontFace> {
  static constexpr std::string_view name = "FontFace";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"named", "theme"};
};
JSON_CODEC(core_model::font::FontFace);
