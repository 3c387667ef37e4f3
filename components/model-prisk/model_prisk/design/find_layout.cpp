#include "model_prisk/design/find_layout.hpp"

namespace model_prisk::design {

namespace {

template <class L>
L* first_match(std::span<L> layouts, const layout::LayoutKind& kind) {
  for (L& l : layouts)
    if (l.kind == kind) return &l;
  return nullptr;
}

}  // namespace

const layout::Layout* find_layout(std::span<const layout::Layout> layouts, const layout::LayoutKind& kind) {
  return first_match(layouts, kind);
}

layout::Layout* find_layout_mut(std::span<layout::Layout> layouts, const layout::LayoutKind& kind) {
  return first_match(layouts, kind);
}

}  // namespace model_prisk::design
