#include "model_prisk/route/route.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace model_prisk::route {

namespace {

constexpr double step_x[4] = {1, 0, -1, 0};
constexpr double step_y[4] = {0, 1, 0, -1};

struct Gap {
  double low;
  double high;
};

// At most two of each: a channel either side of the first box.
struct Gaps {
  std::array<Gap, 2> gaps{};
  std::size_t count = 0;

  void push_back(Gap g) { gaps[count++] = g; }
};

bool inside_a_gap(double v, const Gaps& in) {
  const std::span<const Gap> gaps{in.gaps.data(), in.count};
  return std::ranges::any_of(gaps, [v](const Gap& g) { return g.low < v && v < g.high; });
}

// Sorted, keeping a value only when it lies 0.5 or more beyond the last one kept.
void sort_and_thin(std::vector<double>& lines) {
  std::ranges::sort(lines);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (kept == 0 || lines[i] - lines[kept - 1] >= tolerance) lines[kept++] = lines[i];
  lines.resize(kept);
}

std::optional<std::size_t> line_of(const std::vector<double>& lines, double v) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (std::abs(lines[i] - v) < tolerance) return i;
  return std::nullopt;
}

// A segment may run along an obstacle's edge or touch it; it is blocked only when it enters the
// box shrunk by 1 EMU on every side. A box of 2 EMU or less across has no inside.
bool blocked(const Box& o, double x1, double y1, double x2, double y2) {
  const double l = o.left + 1, r = o.right - 1, t = o.top + 1, b = o.bottom - 1;
  if (!(l < r && t < b)) return false;
  return l < std::max(x1, x2) && t < std::max(y1, y2) && std::min(x1, x2) < r && std::min(y1, y2) < b;
}

struct Later {
  bool operator()(const State& a, const State& b) const {
    if (a.cost != b.cost) return a.cost > b.cost;
    return a.node > b.node;
  }
};

}  // namespace

namespace {

// The lines into `xs` and `ys`, whatever they held before.
void fill_grid(Point start, unsigned start_direction, Point end, unsigned end_direction, std::span<const Box> obstacles,
               std::vector<double>& xs, std::vector<double>& ys) {
  const unsigned sd = start_direction & 3u;
  const unsigned ed = end_direction & 3u;

  // Room for every line that may come: the three here, two across gaps, two stubs and two a box.
  const std::size_t most = 7 + 2 * obstacles.size();
  xs.clear();
  ys.clear();
  xs.reserve(most);
  ys.reserve(most);
  xs.insert(xs.end(), {start.x, end.x, (start.x + end.x) * 0.5});
  ys.insert(ys.end(), {start.y, end.y, (start.y + end.y) * 0.5});

  // Between two separated shapes the channel is crossed on its middle line only.
  Gaps x_gaps, y_gaps;
  if (obstacles.size() == 2) {
    const Box& a = obstacles[0];
    const Box& b = obstacles[1];
    if (b.left > a.right) {
      x_gaps.push_back({a.right, b.left});
      xs.push_back((a.right + b.left) * 0.5);
    }
    if (a.left > b.right) {
      x_gaps.push_back({b.right, a.left});
      xs.push_back((a.left + b.right) * 0.5);
    }
    if (b.top > a.bottom) {
      y_gaps.push_back({a.bottom, b.top});
      ys.push_back((a.bottom + b.top) * 0.5);
    }
    if (a.top > b.bottom) {
      y_gaps.push_back({b.bottom, a.top});
      ys.push_back((a.top + b.bottom) * 0.5);
    }
  }
  const auto add_x = [&](double v) {
    if (!inside_a_gap(v, x_gaps)) xs.push_back(v);
  };
  const auto add_y = [&](double v) {
    if (!inside_a_gap(v, y_gaps)) ys.push_back(v);
  };
  add_x(start.x + step_x[sd] * stub);
  add_x(end.x + step_x[ed] * stub);
  for (const Box& o : obstacles) {
    add_x(o.left - stub);
    add_x(o.right + stub);
  }
  add_y(start.y + step_y[sd] * stub);
  add_y(end.y + step_y[ed] * stub);
  for (const Box& o : obstacles) {
    add_y(o.top - stub);
    add_y(o.bottom + stub);
  }
  sort_and_thin(xs);
  sort_and_thin(ys);
}

}  // namespace

Grid grid_lines(Point start, unsigned start_direction, Point end, unsigned end_direction,
                std::span<const Box> obstacles) {
  Grid grid;
  fill_grid(start, start_direction, end, end_direction, obstacles, grid.xs, grid.ys);
  return grid;
}

std::optional<std::vector<Point>> route(Point start, unsigned start_direction, Point end, unsigned end_direction,
                                        std::span<const Box> obstacles) {
  const unsigned sd = start_direction & 3u;
  const unsigned ed = end_direction & 3u;
  // Scratch blocks of this thread, kept from one search to the next so that a reroute allocates
  // nothing but its answer here.
  thread_local std::vector<double> xs, ys;
  fill_grid(start, sd, end, ed, obstacles, xs, ys);
  const auto ix_start = line_of(xs, start.x), iy_start = line_of(ys, start.y);
  const auto ix_end = line_of(xs, end.x), iy_end = line_of(ys, end.y);
  if (!ix_start || !iy_start || !ix_end || !iy_end) return std::nullopt;

  const std::size_t nx = xs.size(), ny = ys.size();
  const std::size_t start_node = *iy_start * nx + *ix_start;
  const std::size_t end_node = *iy_end * nx + *ix_end;
  const unsigned arrival = ed ^ 2u;

  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  // Per state (a node and the direction it was entered in): the cheapest cost found and the state
  // it came from, in one block.
  struct Reached {
    double best = std::numeric_limits<double>::infinity();
    std::size_t previous = none;
  };
  // The queue is a heap on a vector, as std::priority_queue keeps it.
  thread_local std::vector<Reached> reached;
  thread_local std::vector<State> queue;
  reached.assign(nx * ny * 4, Reached{});
  queue.clear();
  const auto push = [](const State& s) {
    queue.push_back(s);
    std::push_heap(queue.begin(), queue.end(), Later{});
  };
  reached[start_node * 4 + sd].best = 0;
  push(State{0, static_cast<std::uint32_t>(start_node), sd});

  std::size_t goal = none;
  const std::size_t goal_state = end_node * 4 + arrival;
  while (!queue.empty()) {
    std::pop_heap(queue.begin(), queue.end(), Later{});
    const State at = queue.back();
    queue.pop_back();
    const std::size_t state = std::size_t{at.node} * 4 + at.direction;
    if (at.cost > reached[state].best) continue;  // a stale entry
    if (at.node == end_node && at.direction == arrival) {
      goal = state;
      break;
    }
    const std::size_t ix = at.node % nx, iy = at.node / nx;
    const double x1 = xs[ix], y1 = ys[iy];
    for (unsigned nd = 0; nd < 4; ++nd) {
      if (nd == (at.direction ^ 2u)) continue;
      if (at.node == start_node && nd != sd) continue;
      std::size_t jx = ix, jy = iy;
      if (nd == right) {
        if (ix + 1 >= nx) continue;
        ++jx;
      } else if (nd == down) {
        if (iy + 1 >= ny) continue;
        ++jy;
      } else if (nd == left) {
        if (ix == 0) continue;
        --jx;
      } else {
        if (iy == 0) continue;
        --jy;
      }
      const double x2 = xs[jx], y2 = ys[jy];
      if (std::ranges::any_of(obstacles, [&](const Box& o) { return blocked(o, x1, y1, x2, y2); })) continue;
      double cost = at.cost + std::abs(x2 - x1) + std::abs(y2 - y1);
      if (nd != at.direction) cost += bend_penalty;
      const std::size_t node = jy * nx + jx;
      const std::size_t next = node * 4 + nd;
      // Nothing dearer than the end as reached so far can come off the queue before it.
      if (cost > reached[goal_state].best) continue;
      if (reached[next].best > cost) {
        reached[next] = {cost, state};
        push(State{cost, static_cast<std::uint32_t>(node), nd});
      }
    }
  }
  if (goal == none) return std::nullopt;

  thread_local std::vector<Point> path;
  path.clear();
  for (std::size_t s = goal; s != none; s = reached[s].previous) {
    const std::size_t node = s / 4;
    path.push_back({xs[node % nx], ys[node / nx]});
  }
  std::ranges::reverse(path);
  std::vector<Point> corners = simplify(path);
  if (corners.size() > max_points) return std::nullopt;
  return corners;
}

std::vector<Point> simplify(std::span<const Point> points) {
  const auto near = [](double a, double b) { return std::abs(a - b) < tolerance; };
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) {
    if (!out.empty() && near(p.x, out.back().x) && near(p.y, out.back().y)) continue;
    if (out.size() >= 2) {
      const Point& q = out[out.size() - 2];
      Point& l = out.back();
      if ((near(q.x, l.x) && near(l.x, p.x)) || (near(q.y, l.y) && near(l.y, p.y))) {
        l = p;
        continue;
      }
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace model_prisk::route
