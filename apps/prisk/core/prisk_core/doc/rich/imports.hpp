#pragma once
// Content brought in from elsewhere: slides of another presentation ("insertSlides") and the
// design of a theme file, template or presentation ("importDesign"). Each gives the inverse
// command, or an error with the presentation as it was (the id counter may have moved on).
#include <string_view>

#include "prisk_core/command/slide_commands.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc::rich {

// The sent slides inserted after `after` (first without), in the command's mode: plain (the
// primary design, placeholders re-fitted), design (each slide's design matched or added) or
// layout (each sent layout in use added as a custom layout).
Result<> insert_slides(PriskDocument& document, const command::InsertSlides& command, Changes& changes);

// The file's first design in place of the primary one, the extra designs dropped, every slide
// re-fitted to the new layout of its kind.
Result<> import_design(PriskDocument& document, std::string_view bytes_base64, Changes& changes);

}  // namespace prisk_core::doc::rich
