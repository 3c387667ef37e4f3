#pragma once
// Placeholder shapes with a role but no index (made in the editor, or read from a file that
// leaves it out) take the index of the layout placeholder they inherit from, while it is free.
#include <span>

#include "model_prisk/layout/layout.hpp"
#include "model_prisk/shape/shape.hpp"

namespace fmt_pptx::read {

// First every index already on the slide is taken (groups included), so an index written in the
// file is never given to a second shape; then the index-less shapes are filled in walk order,
// depth first, and where several compete for one layout placeholder the first wins.
void normalize_placeholder_idx(std::span<model_prisk::shape::Shape> shapes, const model_prisk::layout::Layout& layout);

}  // namespace fmt_pptx::read
