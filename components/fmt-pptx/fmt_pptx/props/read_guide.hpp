#pragma once
// What the guide readers of the view properties and the p15 guide lists share: a guide's
// orientation and position from a p:guide or p15:guide, and colour texts in upper case.
#include <string>
#include <string_view>

#include "model_prisk/view/guide.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::props {

// Horizontal exactly when orient is "horz"; pos converted from file units, 0 when unreadable;
// no colour.
model_prisk::view::Guide read_guide_position(const xml::El& guide);

// The text with ASCII letters in upper case.
std::string upper_color(std::string_view text);

}  // namespace fmt_pptx::props
