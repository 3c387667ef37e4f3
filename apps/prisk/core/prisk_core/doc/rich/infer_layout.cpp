/*
 * Gathers two flags and a count from the slide's placeholders in one pass, then tests them in
 * order of precedence.
 */
#include "prisk_core/doc/rich/infer_layout.hpp"

#include <cstddef>

namespace prisk_core::doc::rich {

using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::PlaceholderKind;

BuiltinLayout infer_layout(const model_prisk::slide::Slide& slide) {
  bool title_slide = false;
  bool title = false;
  std::size_t content = 0;
  for (const auto& shape : slide.shapes) {
    if (!shape.placeholder) continue;
    switch (*shape.placeholder) {
      case PlaceholderKind::CenteredTitle:
      case PlaceholderKind::Subtitle: title_slide = true; break;
      case PlaceholderKind::Body:
      case PlaceholderKind::Picture: ++content; break;
      case PlaceholderKind::Title: title = true; break;
      default: break;
    }
  }
  // Tested before the content count: a subtitle with two bodies gives Title, not TwoContent.
  if (title_slide) return BuiltinLayout::Title;
  if (content >= 2) return BuiltinLayout::TwoContent;
  if (content == 1) return BuiltinLayout::TitleContent;
  // Reached only when there is no content, so a title beside one picture has already given
  // TitleContent.
  if (title) return BuiltinLayout::TitleOnly;
  return BuiltinLayout::Blank;
}

}  // namespace prisk_core::doc::rich
