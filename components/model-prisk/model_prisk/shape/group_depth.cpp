/*
 * Counts group levels by recursion: a group is one deeper than its deepest child, so an empty
 * group counts 1.
 */
#include "model_prisk/shape/group_depth.hpp"

#include <algorithm>
#include <variant>

namespace model_prisk::shape {

std::size_t group_depth(const Shape& shape) {
  const auto* group = std::get_if<GroupShape>(&shape.kind);
  if (!group) return 0;
  std::size_t deepest = 0;
  for (const Shape& child : group->children) deepest = std::max(deepest, group_depth(child));
  return deepest + 1;
}

}  // namespace model_prisk::shape
