/*
 * Walks the shape tree twice with one shared set of used indices, and the collecting walk must be
 * complete before the filling one starts, or an early shape could take an index that a later shape
 * has written out.
 */
#include "fmt_pptx/read/placeholder_idx.hpp"

#include <cstdint>
#include <set>
#include <variant>

namespace fmt_pptx::read {

namespace {

using model_prisk::shape::GroupShape;
using model_prisk::shape::Shape;
using Used = std::set<std::uint32_t>;

void take_explicit(std::span<const Shape> shapes, Used& used) {
  for (const Shape& s : shapes) {
    if (s.placeholder && s.placeholder_idx) used.insert(*s.placeholder_idx);
    if (const auto* group = std::get_if<GroupShape>(&s.kind)) take_explicit(group->children, used);
  }
}

void fill(std::span<Shape> shapes, const model_prisk::layout::Layout& layout, Used& used) {
  for (Shape& s : shapes) {
    if (s.placeholder && !s.placeholder_idx) {
      const auto* def = layout.find(*s.placeholder, std::nullopt);
      // insert reports false for an index already in use; the shape then stays without one.
      if (def && def->idx != 0 && used.insert(def->idx).second) s.placeholder_idx = def->idx;
    }
    if (auto* group = std::get_if<GroupShape>(&s.kind)) fill(group->children, layout, used);
  }
}

}  // namespace

void normalize_placeholder_idx(std::span<Shape> shapes, const model_prisk::layout::Layout& layout) {
  Used used;
  take_explicit(shapes, used);
  fill(shapes, layout, used);
}

}  // namespace fmt_pptx::read
