/*
 * Renumbers shapes in place, pairing old and new ids by position to re-aim the connectors between
 * them.
 */
#include "prisk_core/doc/rich/design_ids.hpp"

#include <unordered_map>

#include "model_prisk/presentation/remap_attachments.hpp"
#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc::rich {

using model_prisk::NodeId;

std::expected<void, PriskError> renumber_design_shapes(model_prisk::presentation::Presentation& presentation,
                                                       std::vector<model_prisk::shape::Shape>& shapes) {
  // Taken before assign_ids overwrites the ids; the shapes must keep their order until new_ids is
  // read.
  const auto old_ids = shape_ids(shapes);
  for (auto& shape : shapes)
    if (auto numbered = presentation.assign_ids(shape); !numbered) return std::unexpected(from_model(numbered.error()));
  const auto new_ids = shape_ids(shapes);
  std::unordered_map<NodeId, NodeId> pairs;
  // An old id of 0 gets no pair; if an old id repeats, emplace keeps its first pair.
  for (std::size_t i = 0; i < old_ids.size(); ++i)
    if (old_ids[i].value != 0) pairs.emplace(old_ids[i], new_ids[i]);
  model_prisk::presentation::remap_attachments(shapes, pairs);
  return {};
}

}  // namespace prisk_core::doc::rich
