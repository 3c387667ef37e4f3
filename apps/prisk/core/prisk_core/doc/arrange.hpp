#pragma once
// The list work of the arrange commands: moving selected shapes within the lists that hold them,
// and the number a new group's name takes.
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"
#include "prisk_core/command/arrange_choices.hpp"

namespace prisk_core::doc {

// Moves the selected shapes forward or back within the list that holds them (members among their
// group's members, groups among their siblings), every list at any depth; no shape leaves its
// list. A run of selected shapes moves as a whole and never passes a selected neighbour.
void zorder(std::vector<model_prisk::shape::Shape>& shapes, const std::unordered_set<model_prisk::NodeId>& selected,
            command::ZOp op);

// The largest number ending a shape name ("Rectangle 7" gives 7) over the shapes and the members
// of their groups; 0 when no name ends in one. The number follows the last space: decimal
// digits, perhaps after a plus sign, within 32 bits.
std::uint32_t next_name_number(std::span<const model_prisk::shape::Shape> shapes);

}  // namespace prisk_core::doc
