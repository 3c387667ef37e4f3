#pragma once
// Replaces every arc of a command list by cubic Bézier curves (one per quarter turn or part of
// one), so a drawing surface needs only moves, lines, quadratic and cubic curves and closes.
#include <span>
#include <vector>

#include "core_model/geometry/path.hpp"

namespace core_model::geometry {

std::vector<PathCmd> flatten(std::span<const PathCmd> commands);

}  // namespace core_model::geometry
