#pragma once
// How deep groups may nest. A document is read back from its own JSON text (a recovery snapshot, a
// "load" request), whose nesting is bounded; each level of groups nests four levels of it, so a
// bound on groups keeps every document the engine holds readable again. Decks from files nest far
// less than this; deeper groups of a file are merged into the group around them when it is read,
// and editing refuses to make them.
#include <cstddef>

#include "model_prisk/shape/shape.hpp"

namespace model_prisk::shape {

inline constexpr std::size_t max_group_depth = 20;

// The levels of groups in the shape: 0 for a shape that is no group, 1 for a group of such shapes,
// one more for each group inside.
std::size_t group_depth(const Shape& shape);

}  // namespace model_prisk::shape
