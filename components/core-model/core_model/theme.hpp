#pragma once
// The suite-wide core theme: a name, a colour scheme and a font scheme, as a theme part gives them.
// It holds no format scheme (fills, lines, effects); the presentation theme adds that. It has no
// JSON form of its own: the presentation theme carries its three fields. A default-constructed
// theme is "Office" with the default colour and font schemes; a theme reader starts from it and
// replaces what the part supplies.
#include <string>

#include "core_model/color_scheme.hpp"
#include "core_model/font_scheme.hpp"

namespace core_model::theme {

struct Theme {
  std::string name = "Office";
  color::ColorScheme colors;
  font::FontScheme fonts;

  bool operator==(const Theme&) const = default;
};

}  // namespace core_model::theme
