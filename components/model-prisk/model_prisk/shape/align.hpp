#pragma once
// Lining shapes up: aligning moves each shape to an edge or centre line of a box, distributing
// spaces shapes so that the gaps between neighbours are equal. Both move only x or only y and work
// on the unturned boxes, rotations ignored. The shapes are changed in place; the caller picks them
// out of a slide's list in back-to-front order.
#include <span>

#include "model_prisk/shape/align_mode.hpp"
#include "model_prisk/shape/axis.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/shape/transform.hpp"

namespace model_prisk::shape {

// Moves every shape, each on its own, to the box's edge or centre line (centres rounded towards
// negative infinity). Only the box's x, y, w and h count.
void align_shapes(std::span<Shape* const> shapes, AlignMode mode, const Transform& box);

// Spaces three or more shapes along the axis: in order of position (ties keep the list's order)
// the first stays, the last in that order ends where the farthest shape ended, and the gaps,
// rounded half up, differ by at most 1 EMU. Fewer than three shapes stay as they are.
void distribute(std::span<Shape* const> shapes, Axis axis);

}  // namespace model_prisk::shape
