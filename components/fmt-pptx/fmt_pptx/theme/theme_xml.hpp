#pragma once
// A whole presentation theme written as a theme part: colour scheme (always as fixed colours),
// font scheme and format scheme, in schema order. Writing cannot fail.
#include <string>

#include "model_prisk/theme/theme.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::theme {

std::string theme_xml(const model_prisk::theme::Theme& theme);

void write_style_fill(xml::XmlOut& out, const model_prisk::theme::StyleFill& fill);
// A scheme colour is written under its slot's own name ("dk1", never "tx1"): styles are not mapped.
void write_style_color(xml::XmlOut& out, const model_prisk::theme::StyleColor& color);

}  // namespace fmt_pptx::theme
