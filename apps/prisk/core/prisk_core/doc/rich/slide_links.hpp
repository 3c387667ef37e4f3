#pragma once
// Links that jump to a slide by id, in shapes copied from another presentation, aimed at the
// copies of their slides.
#include <span>
#include <unordered_map>

#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"

namespace prisk_core::doc::rich {

using SlideMap = std::unordered_map<model_prisk::NodeId, model_prisk::NodeId>;

// Every link to a slide id, as a shape's click action, on a text run or on a run in a table cell,
// group members included, takes the mapped id; a link to a slide the map lacks is removed, since
// it would jump to whatever slide holds that id here. Other links (addresses, first, last, next,
// previous and last viewed slide, end of show, custom shows) stay.
void remap_slide_links(std::span<model_prisk::shape::Shape> shapes, const SlideMap& slides);

}  // namespace prisk_core::doc::rich
