#pragma once
// The core theme of a DrawingML theme part (a:theme): its name, colour scheme and font scheme.
// Whatever is missing or not recognised keeps the value of the default theme; the format scheme
// is not read here.
#include <expected>
#include <string_view>

#include "core_model/color_scheme.hpp"
#include "core_model/theme.hpp"
#include "fmt_ooxml/error.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::theme {

// Fails only when the bytes do not parse (`part` names the part in the message).
std::expected<core_model::theme::Theme, error::Error> parse_theme(std::string_view bytes, std::string_view part);
// The same from the part's root element, parsed already.
core_model::theme::Theme theme_of(const xml::El& root);

// The colour scheme of one a:clrScheme: each slot from its first srgbClr val or sysClr lastClr
// that reads as hex; other colour forms and modifiers are not read.
core_model::color::ColorScheme color_scheme_of(const xml::El& clr_scheme);

}  // namespace fmt_ooxml::theme
