#include "prisk_core/command/text_paragraph_patch.hpp"

#include <algorithm>

namespace prisk_core::command {

namespace {
// The ninth level is the last one a paragraph can have.
constexpr std::uint8_t last_level = 8;
}  // namespace

void TextParagraphPatch::apply_to(model_prisk::text::TextParagraphProps& props) const {
  alignment.apply_to(props.alignment);
  if (level) props.level = std::min(*level, last_level);
  bullet.apply_to(props.bullet);
  spacing_before.apply_to(props.spacing_before);
  spacing_after.apply_to(props.spacing_after);
  line_spacing.apply_to(props.line_spacing);
}

}  // namespace prisk_core::command

JSON_READ_CODEC_DEFINE(prisk_core::command::TextParagraphPatch)
