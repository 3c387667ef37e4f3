#pragma once
// The groups around a shape: their frames on the slide, outermost first, found on the way down
// to the shape.
#include <span>
#include <vector>

#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::connector {

// True when the id is in the list or below it; `stack` then ends with the frames on the slide of
// the groups that enclose the shape (a group sought is not itself pushed). On false the stack is
// as it was.
bool ancestors(std::span<const shape::Shape> shapes, NodeId id, std::vector<shape::Transform>& stack);

}  // namespace model_prisk::connector
