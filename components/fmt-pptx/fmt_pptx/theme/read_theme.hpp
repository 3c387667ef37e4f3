#pragma once
// The presentation theme of a theme part: the core theme (name, colours, fonts) completed with the
// format scheme, the style lists that shapes and backgrounds refer to by position. The format
// scheme is read tolerantly and without warnings: what cannot be read is skipped or defaulted.
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "fmt_pptx/error.hpp"
#include "model_prisk/theme/theme.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::theme {

using xml::El;

// Fails only when the bytes are not a readable XML part (`part` names it in the message).
std::expected<model_prisk::theme::Theme, Error> read_theme(std::string_view bytes, std::string_view part);

// The format scheme of an a:theme root; the default scheme without themeElements/fmtScheme. A list
// element that is missing gives an empty list.
model_prisk::theme::FormatScheme read_format_scheme(const El& theme_root);

// One fill-style element; none for an element that is no fill.
std::optional<model_prisk::theme::StyleFill> style_fill(const El& el);

// The first child of `el` that gives a style colour; the colour map plays no part here.
std::optional<model_prisk::theme::StyleColor> color_child(const El& el);

// The modifiers of one colour element, stored as given, not folded.
std::vector<model_prisk::theme::ColorMod> style_color(const El& color_el);

}  // namespace fmt_pptx::theme
