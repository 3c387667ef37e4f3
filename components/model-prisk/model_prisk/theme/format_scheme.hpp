#pragma once
// FormatScheme: a theme's styles, a name and four ordered lists (fill, line, effect and background
// fill styles). Shapes and backgrounds refer to entries by position, so every list keeps its order
// and may hold any number of entries, none included.
//
// A default-constructed scheme is the default scheme, "Office" (what office() returns): the
// scheme of the default theme, of every theme taken over from a core theme and of every theme
// read without a format scheme.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/theme/effect_style.hpp"
#include "model_prisk/theme/style_fill.hpp"
#include "model_prisk/theme/style_line.hpp"

namespace model_prisk::theme {

struct FormatScheme {
  std::string name = "Office";
  std::vector<StyleFill> fill_styles = office_fill_styles();
  std::vector<StyleLine> line_styles = office_line_styles();
  std::vector<EffectStyle> effect_styles = office_effect_styles();
  std::vector<StyleFill> bg_fill_styles = office_bg_fill_styles();

  // A new default scheme.
  static FormatScheme office() { return FormatScheme{}; }

  // The four lists of the default scheme, each built anew.
  static std::vector<StyleFill> office_fill_styles();
  static std::vector<StyleLine> office_line_styles();
  static std::vector<EffectStyle> office_effect_styles();
  static std::vector<StyleFill> office_bg_fill_styles();

  // Every field compared; defined once in the library, the comparison of a whole format scheme being large.
  bool operator==(const FormatScheme&) const;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::FormatScheme> {
  using T = model_prisk::theme::FormatScheme;
  static constexpr std::string_view name = "FormatScheme";
  static constexpr auto members =
      json::Members{json::required("name", &T::name), json::required("fillStyles", &T::fill_styles),
                    json::required("lineStyles", &T::line_styles), json::required("effectStyles", &T::effect_styles),
                    json::required("bgFillStyles", &T::bg_fill_styles)};
  // Every member is read, so a read starts from an empty scheme rather than building the default.
  static T make() { return T{{}, {}, {}, {}, {}}; }
};
JSON_CODEC(model_prisk::theme::FormatScheme);
