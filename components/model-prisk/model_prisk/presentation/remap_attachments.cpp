/*
 * Walks a tree of shapes, descending into groups, and passes both ends of every connector through
 * a map from old ids to new.
 */
#include "model_prisk/presentation/remap_attachments.hpp"

#include <optional>
#include <variant>

namespace model_prisk::presentation {

namespace {

void remap(std::optional<connector::Attach>& end, const std::unordered_map<NodeId, NodeId>& new_ids) {
  if (!end) return;
  // One lookup per end, never chained: with 1→2 and 2→3 in the map, an end on 1 becomes 2.
  if (auto it = new_ids.find(end->shape); it != new_ids.end()) end->shape = it->second;
}

}  // namespace

void remap_attachments(std::span<shape::Shape> shapes, const std::unordered_map<NodeId, NodeId>& new_ids) {
  if (new_ids.empty()) return;
  for (shape::Shape& s : shapes) {
    if (auto* group = std::get_if<shape::GroupShape>(&s.kind)) {
      remap_attachments(group->children, new_ids);
    } else if (auto* c = std::get_if<connector::Connector>(&s.kind)) {
      remap(c->start, new_ids);
      remap(c->end, new_ids);
    }
  }
}

}  // namespace model_prisk::presentation
