#pragma once
// The notes master and the notes slides: two fixed placeholders each, a slide image and a notes
// body. Nothing of the notes page comes from the model but the notes text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "xml/out.hpp"

namespace fmt_pptx::parts {

// x, y, cx, cy as written.
using NotesFrame = std::array<std::string_view, 4>;

std::string notes_master_xml();
std::string notes_slide_xml(const std::optional<std::string>& text);
// One placeholder: the notes body when `ph_type` is "body", the slide image otherwise.
void notes_ph(xml::XmlOut& out, std::uint32_t id, std::string_view ph_type, const std::optional<NotesFrame>& frame,
              const std::optional<std::string>& text);

}  // namespace fmt_pptx::parts
