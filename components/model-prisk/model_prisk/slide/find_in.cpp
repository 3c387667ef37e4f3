#include "model_prisk/slide/find_in.hpp"

#include <variant>

namespace model_prisk::slide {

namespace {

// One walk for both constnesses: S is `const shape::Shape` or `shape::Shape`.
template <class S>
S* find_impl(std::span<S> shapes, NodeId id) {
  for (S& s : shapes) {
    if (s.id == id) return &s;
    if (auto* group = std::get_if<shape::GroupShape>(&s.kind))
      if (S* hit = find_impl(std::span<S>(group->children), id)) return hit;
  }
  return nullptr;
}

}  // namespace

const shape::Shape* find_in(std::span<const shape::Shape> shapes, NodeId id) { return find_impl(shapes, id); }

shape::Shape* find_in_mut(std::span<shape::Shape> shapes, NodeId id) { return find_impl(shapes, id); }

std::vector<shape::Shape>* container_of(std::vector<shape::Shape>& shapes, NodeId id) {
  for (const shape::Shape& s : shapes)
    if (s.id == id) return &shapes;
  for (shape::Shape& s : shapes) {
    if (auto* group = std::get_if<shape::GroupShape>(&s.kind))
      if (auto* hit = container_of(group->children, id)) return hit;
  }
  return nullptr;
}

}  // namespace model_prisk::slide
