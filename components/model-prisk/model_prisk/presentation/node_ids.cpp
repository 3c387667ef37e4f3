#include <algorithm>
#include <variant>

#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

namespace {

// The shape and every shape below it.
std::uint64_t tree_size(const shape::Shape& s) {
  std::uint64_t n = 1;
  if (const auto* group = std::get_if<shape::GroupShape>(&s.kind))
    for (const shape::Shape& child : group->children) n += tree_size(child);
  return n;
}

void number(shape::Shape& s, std::uint64_t& counter) {
  s.id = NodeId{counter++};
  s.fill_default_name();
  if (auto* group = std::get_if<shape::GroupShape>(&s.kind))
    for (shape::Shape& child : group->children) number(child, counter);
}

}  // namespace

NodeId Presentation::reserve_id(NodeId id) {
  const std::uint64_t before = next_id;
  const std::uint64_t past = id.value == no_ids_left ? no_ids_left : id.value + 1;
  next_id = std::max(next_id, past);
  return NodeId{before};
}

std::expected<void, Error> Presentation::assign_ids(shape::Shape& shape) {
  // Ids run from next_id to next_id + size - 1, all below the top value.
  if (tree_size(shape) > no_ids_left - next_id) return std::unexpected(Error{Error::NoIdsLeft{}});
  number(shape, next_id);
  return {};
}

NodeId Presentation::max_node_id(std::span<const shape::Shape> shapes, NodeId running) {
  for (const shape::Shape& s : shapes) {
    running = std::max(running, s.id);
    if (const auto* group = std::get_if<shape::GroupShape>(&s.kind)) running = max_node_id(group->children, running);
  }
  return running;
}

NodeId Presentation::max_node_id() const {
  NodeId top{0};
  for (const slide::Slide& s : slides) {
    top = std::max(top, s.id);
    top = max_node_id(s.shapes, top);
    for (const anim::Animation& a : s.animations) top = std::max(top, a.id);
  }
  top = max_node_id(master.shapes, top);
  for (const layout::Layout& l : layouts) top = max_node_id(l.shapes, top);
  for (const design::Design& d : designs) {
    top = max_node_id(d.master.shapes, top);
    for (const layout::Layout& l : d.layouts) top = max_node_id(l.shapes, top);
  }
  // A show may still name a slide that was deleted; its id must not come back on a new slide.
  for (const view::CustomShow& show : custom_shows)
    for (NodeId id : show.slide_ids) top = std::max(top, id);
  return top;
}

}  // namespace model_prisk::presentation
