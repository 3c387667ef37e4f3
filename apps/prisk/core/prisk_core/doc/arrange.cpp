// Stacking order within each list, and the numbers at the end of shape names.
#include "prisk_core/doc/arrange.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

using model_prisk::shape::Shape;

void zorder(std::vector<Shape>& shapes, const std::unordered_set<model_prisk::NodeId>& selected, command::ZOp op) {
  // Members are reordered inside their group before the group itself moves. The group then carries
  // its children along, so the two steps do not disturb each other.
  for (Shape& shape : shapes)
    if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) zorder(group->children, selected, op);
  const auto is_selected = [&](const Shape& shape) { return selected.contains(shape.id); };
  switch (op) {
    // The end of the list is the front of the stack. The partition is stable, so both halves keep
    // their order: A B C D with A and C selected becomes B D A C.
    case command::ZOp::BringToFront: std::ranges::stable_partition(shapes, std::not_fn(is_selected)); break;
    case command::ZOp::SendToBack: std::ranges::stable_partition(shapes, is_selected); break;
    case command::ZOp::BringForward:
      // With an empty list, size() - 1 below would wrap round to a huge index.
      if (shapes.size() < 2 || selected.empty()) break;
      // Walking from the front down lets a run move one step as a whole: A B C with A and B
      // selected becomes A C B, then C A B. Walking upwards would carry a single shape all the way
      // to the front.
      for (std::size_t i = shapes.size() - 1; i >= 1; --i)
        if (is_selected(shapes[i - 1]) && !is_selected(shapes[i])) std::swap(shapes[i - 1], shapes[i]);
      break;
    case command::ZOp::SendBackward:
      if (shapes.size() < 2 || selected.empty()) break;
      // The mirror of BringForward, walking up from the back: A B C with B and C selected becomes
      // B A C, then B C A.
      for (std::size_t i = 1; i < shapes.size(); ++i)
        if (is_selected(shapes[i]) && !is_selected(shapes[i - 1])) std::swap(shapes[i - 1], shapes[i]);
      break;
  }
}

namespace {

// "Rectangle 7" and "Rectangle +7" give 7; "Rectangle7", "Rectangle " and "Group 2 b" give
// nothing.
std::optional<std::uint32_t> trailing_number(std::string_view name) {
  const auto space = name.rfind(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view digits = name.substr(space + 1);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Testing after each digit keeps the value below 2^32 before the next multiplication, so the
    // 64-bit sum cannot overflow however long the name is. 4294967295 is accepted and 4294967296
    // is not.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::uint32_t next_name_number(std::span<const Shape> shapes) {
  std::uint32_t largest = 0;
  for_each_shape(shapes, [&](const Shape& shape) {
    if (auto n = trailing_number(shape.name)) largest = std::max(largest, *n);
  });
  return largest;
}

}  // namespace prisk_core::doc
