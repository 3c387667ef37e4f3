#pragma once
// Re-aiming connectors after copied shapes got fresh ids: an end attached to an old id is attached
// to its new one at the same connection site.
#include <span>
#include <unordered_map>

#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::presentation {

// Rewrites the start and end of every connector in the shapes, groups included to any depth,
// whose attached shape id is a key of `new_ids`. Other ends and other shapes stay as they are.
void remap_attachments(std::span<shape::Shape> shapes, const std::unordered_map<NodeId, NodeId>& new_ids);

}  // namespace model_prisk::presentation
