#pragma once
// ThemeFontSlot: the six typefaces of a theme's font scheme, each standing for the FontScheme field
// of the same name: major for headings, minor for body text; Latin, East Asian and complex scripts.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::font {

enum class ThemeFontSlot : unsigned char {
  MajorLatin,
  MinorLatin,
  MajorEastAsian,
  MinorEastAsian,
  MajorComplexScript,
  MinorComplexScript,
};

}  // namespace core_model::font

template <>
struct json::Enum<core_model::font::ThemeFontSlot> {
  using E = core_model::font::ThemeFontSlot;
  static constexpr std::string_view name = "ThemeFontSlot";
  static constexpr std::array<std::pair<E, std::string_view>, 6> names{{
      {E::MajorLatin, "majorLatin"},
      {E::MinorLatin, "minorLatin"},
      {E::MajorEastAsian, "majorEastAsian"},
      {E::MinorEastAsian, "minorEastAsian"},
      {E::MajorComplexScript, "majorComplexScript"},
      {E::MinorComplexScript, "minorComplexScript"},
  }};
};
JSON_CODEC(core_model::font::ThemeFontSlot);
