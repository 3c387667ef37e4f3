/*
 * Finds layouts by kind. The pointer lookups search the primary design's list alone, while the
 * by-value ones go through a DesignRef and pass the slide size for a layout that must be
 * generated.
 */
#include "model_prisk/design/find_layout.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

const layout::Layout* Presentation::layout(const layout::LayoutKind& kind) const {
  return design::find_layout(layouts, kind);
}

layout::Layout* Presentation::layout_mut(const layout::LayoutKind& kind) {
  return design::find_layout_mut(layouts, kind);
}

layout::Layout Presentation::layout_or_builtin(const layout::LayoutKind& kind) const {
  return design(std::nullopt).layout_or_builtin(kind, slide_size.width, slide_size.height);
}

layout::Layout Presentation::slide_layout(const slide::Slide& slide) const {
  // A slide naming a design that does not exist gets the primary one.
  return design_of(slide).layout_or_builtin(slide.layout, slide_size.width, slide_size.height);
}

}  // namespace model_prisk::presentation
