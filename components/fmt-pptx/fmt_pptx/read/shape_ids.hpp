#pragma once
// Shapes just read carry the id their file gave them (cNvPr id, 0 when absent). These hand out
// presentation-wide node ids and translate the connector attachments that named file ids.
#include <cstdint>
#include <map>
#include <span>

#include "model_prisk/node_id.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"

namespace fmt_pptx::read {

// File id to the node id its shape received, for the shapes of one part.
using FileIds = std::map<std::uint32_t, model_prisk::NodeId>;

// Gives the shape, then each child of a group in order (depth first), the presentation's next
// node id and, when unnamed, its default name. A file id in 1..4294967295 not yet in `ids` is
// entered with the new id; the first shape with a file id keeps it.
void assign_ids(model_prisk::presentation::Presentation& presentation, model_prisk::shape::Shape& shape, FileIds& ids);

// Translates every connector attachment in the shapes (groups included) from a file id to its
// node id; an attachment whose file id is not in `ids` is removed. True when any was removed.
bool remap_attachments(std::span<model_prisk::shape::Shape> shapes, const FileIds& ids);

}  // namespace fmt_pptx::read
