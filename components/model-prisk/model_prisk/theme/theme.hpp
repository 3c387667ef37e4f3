#pragma once
// Theme: the presentation's theme, a name with the twelve theme colours, the theme fonts and the
// format scheme. It extends the suite's core theme, which has no format scheme. The name is free
// text and need not match the names of the schemes. A default-constructed theme is the default
// theme, "Office", with the default colour, font and format schemes.
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "core_model/color_scheme.hpp"
#include "core_model/font_scheme.hpp"
#include "core_model/rgb.hpp"
#include "core_model/theme.hpp"
#include "json/json.hpp"
#include "model_prisk/theme/format_scheme.hpp"

namespace model_prisk::theme {

struct Theme {
  std::string name = "Office";
  core_model::color::ColorScheme colors;
  core_model::font::FontScheme fonts;
  FormatScheme format;

  // The core theme's name, colours and fonts, with the default format scheme.
  static Theme from_core(core_model::theme::Theme core);

  // The colour `color` stands for under this theme's colours; an automatic colour is the dark 1
  // colour.
  core_model::color::Rgb resolve(const core_model::color::Color& color) const;

  // Every field compared; defined once in the library, the comparison of a whole theme being large.
  bool operator==(const Theme&) const;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::Theme> {
  using T = model_prisk::theme::Theme;
  static constexpr std::string_view name = "Theme";
  static constexpr auto members =
      json::Members{json::required("name", &T::name), json::required("colors", &T::colors),
                    json::required("fonts", &T::fonts), json::defaulted("format", &T::format)};
};
JSON_CODEC(model_prisk::theme::Theme);
