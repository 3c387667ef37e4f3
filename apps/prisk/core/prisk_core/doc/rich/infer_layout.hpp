#pragma once
// The built-in layout a slide's own placeholders call for, when the layout it names is not to be
// had: slides brought in from another presentation, and slides whose custom layout an imported
// design lacks.
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/slide/slide.hpp"

namespace prisk_core::doc::rich {

// From the top-level placeholder shapes, the first rule that holds: a centered title or subtitle
// gives Title; two or more body or picture placeholders TwoContent, exactly one TitleContent; a
// title TitleOnly; anything else (no shapes at all included) Blank.
model_prisk::layout::BuiltinLayout infer_layout(const model_prisk::slide::Slide& slide);

}  // namespace prisk_core::doc::rich
