// Listing a slide's connectors and freeing the ends that point at shapes which cannot take a
// connector: the connector itself, a group, another connector or an id that is not on the slide.
#include <variant>

#include "model_prisk/slide/find_in.hpp"
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

void Slide::connector_ids_walk(std::span<const shape::Shape> list, std::vector<NodeId>& out) {
  for (const shape::Shape& s : list) {
    if (const auto* group = std::get_if<shape::GroupShape>(&s.kind)) connector_ids_walk(group->children, out);
    else if (std::holds_alternative<connector::Connector>(s.kind)) out.push_back(s.id);
  }
}

std::vector<NodeId> Slide::connector_ids() const {
  std::vector<NodeId> out;
  connector_ids_walk(shapes, out);
  return out;
}

std::vector<NodeId> Slide::detach_missing() {
  std::vector<NodeId> changed;
  for (const NodeId id : connector_ids()) {
    shape::Shape* s = find_in_mut(shapes, id);
    auto* c = s == nullptr ? nullptr : std::get_if<connector::Connector>(&s->kind);
    if (c == nullptr) continue;  // an earlier shape with the same id
    // The site index is left alone: a lookup past the end takes the last site.
    const auto keeps = [&](const std::optional<connector::Attach>& end) {
      if (!end || end->shape == id) return false;
      const shape::Shape* target = find_in(shapes, end->shape);
      return target != nullptr && !std::holds_alternative<shape::GroupShape>(target->kind) &&
             !std::holds_alternative<connector::Connector>(target->kind);
    };
    const bool start_kept = keeps(c->start);
    const bool end_kept = keeps(c->end);
    if ((start_kept || !c->start) && (end_kept || !c->end)) continue;
    if (!start_kept) c->start.reset();
    if (!end_kept) c->end.reset();
    changed.push_back(id);
  }
  return changed;
}

}  // namespace model_prisk::slide
