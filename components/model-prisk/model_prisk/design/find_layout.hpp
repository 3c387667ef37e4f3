#pragma once
// The layout of a kind in a design's list: the first whose kind equals, a built-in kind matching
// only the same built-in kind and a custom kind only a custom layout of the same name, byte for
// byte (so "Agenda" does not find "agenda"). Null when there is none.
#include <span>

#include "model_prisk/layout/layout.hpp"
#include "model_prisk/layout/layout_kind.hpp"

namespace model_prisk::design {

const layout::Layout* find_layout(std::span<const layout::Layout> layouts, const layout::LayoutKind& kind);
layout::Layout* find_layout_mut(std::span<layout::Layout> layouts, const layout::LayoutKind& kind);

}  // namespace model_prisk::design
