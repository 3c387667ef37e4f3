#pragma once
// Edits of shapes that several commands share: scaling a list of shapes (a resized group's
// members, every slide when the slide size changes), fill and outline, and the removal of groups
// left without members.
#include <span>
#include <vector>

#include "model_prisk/shape/shape.hpp"
#include "prisk_core/command/tristate.hpp"

namespace prisk_core::doc {

// Scales positions and sizes by (fx, fy), rounded half away from zero and saturated; members of
// groups scale with their group (their frames are relative to it) and tables rescale their grid.
// Rotations and flips stay.
void scale_shapes(std::span<model_prisk::shape::Shape> shapes, double fx, double fy);

// Sets fill and outline: absent leaves them, null takes the fill away (no fill) or puts the default
// outline back, a value replaces them. A group passes both on to its members and keeps its own.
void apply_style(model_prisk::shape::Shape& shape, const command::Tristate<model_prisk::shape::Fill>& fill,
                 const command::Tristate<model_prisk::shape::Line>& line);

// Removes every group without members, at any depth: a group that only held emptied groups goes
// too. The other shapes keep their order.
void prune_empty_groups(std::vector<model_prisk::shape::Shape>& shapes);

}  // namespace prisk_core::doc
