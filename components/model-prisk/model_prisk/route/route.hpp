#pragma once
// The orthogonal router of elbow connectors: a path of horizontal and vertical segments from one
// point to another that leaves the start in a given direction, enters the end against a given
// direction, never crosses the inside of an obstacle box, has as few bends as it can and, among
// those, is as short as it can be. It searches a sparse grid made of lines through the two points,
// short stubs in front of them and margins around the obstacles. A pure function: no state, no
// messages.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model_prisk/route/box.hpp"

namespace model_prisk::route {

// Directions as indices: 0 right (+x), 1 down (+y), 2 left (-x), 3 up (-y). The opposite of d is
// d ^ 2.
inline constexpr unsigned right = 0;
inline constexpr unsigned down = 1;
inline constexpr unsigned left = 2;
inline constexpr unsigned up = 3;

// The length of the stub in front of each end and of the margin kept around each obstacle: a
// quarter inch.
inline constexpr double stub = 228600;
// A turn costs more than any length on a slide, so fewer bends always win.
inline constexpr double bend_penalty = 1e12;
// Coordinates closer than this are one grid line.
inline constexpr double tolerance = 0.5;
// The longest path returned: five segments, four bends.
inline constexpr std::size_t max_points = 6;

// An entry of the search queue: a grid node reached by a step in `direction` at `cost`. The queue
// yields the smallest cost first and, between equal costs, the smaller node.
struct State {
  double cost = 0;
  std::uint32_t node = 0;
  std::uint32_t direction = 0;
};

// The candidate lines of the search grid, each list sorted and thinned: x lines are vertical, y
// lines horizontal.
struct Grid {
  std::vector<double> xs;
  std::vector<double> ys;
};

Grid grid_lines(Point start, unsigned start_direction, Point end, unsigned end_direction,
                std::span<const Box> obstacles);

// The corner points of the path from start to end, both included (as grid nodes, within 0.5 EMU of
// the points given), at most six of them; none when no path with at most four bends exists or a
// point is not a number. `end_direction` is the outward direction at the end: the path arrives
// moving against it. Only with exactly two obstacles does the channel between them get a middle
// line of its own and lose the margin lines that fall inside it.
std::optional<std::vector<Point>> route(Point start, unsigned start_direction, Point end, unsigned end_direction,
                                        std::span<const Box> obstacles);

// Drops points within 0.5 EMU of the one before and merges runs of points on one vertical or
// horizontal line, so that only the ends and the corners remain.
std::vector<Point> simplify(std::span<const Point> points);

}  // namespace model_prisk::route
