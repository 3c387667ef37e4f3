#pragma once
// Parsing a part whose text the deck shows (a slide, its notes, a layout, a master): the XML tree,
// with a warning naming the part when references that carry no text (an entity nobody defined,
// such as "&lol9;") were dropped from its text, so that text lost on the way in is never silent.
// The tree holds what the content limits allow; what they cut is named by a warning too.
#include <expected>
#include <string_view>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/read/content_limits.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

std::expected<xml::El, xml::Error> parse_text_part(warn::Warnings& warnings, std::string_view bytes,
                                                   const fmt_ooxml::part_name::PartName& part,
                                                   const ContentLimits& limits);

}  // namespace fmt_pptx::read
