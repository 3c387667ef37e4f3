#pragma once
// Finding a shape by id in a shape tree: a list of shapes whose groups hold further shapes. The
// search is depth-first in list order, a group's subtree visited right after the group itself, and
// the first match wins. An id that no shape has (a slide's or an animation's, say) finds nothing.
#include <span>
#include <vector>

#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::slide {

// The shape with that id in the list or below it; null when there is none.
const shape::Shape* find_in(std::span<const shape::Shape> shapes, NodeId id);
shape::Shape* find_in_mut(std::span<shape::Shape> shapes, NodeId id);

// The list that directly holds the shape with that id: `shapes` itself when one of its own shapes
// has it, else the children of the first group below whose list does. Null when there is none.
std::vector<shape::Shape>* container_of(std::vector<shape::Shape>& shapes, NodeId id);

}  // namespace model_prisk::slide
