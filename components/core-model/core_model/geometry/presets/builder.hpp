#pragma once
// Builder: draws one path given in its own coordinate space into the shape box. It scales every
// coordinate by (sx, sy) and keeps the current point and the figure's start in path coordinates,
// so an arc that starts at the current point becomes an explicit arc command; where the scale
// differs between the axes, the arc's angles are recomputed for the stretched ellipse.
#include <vector>

#include "core_model/geometry/arc.hpp"
#include "core_model/geometry/path.hpp"

namespace core_model::geometry::presets {

class Builder {
 public:
  Builder(double sx, double sy) : sx_(sx), sy_(sy) {}

  // One command in path coordinates.
  void cmd(const PathCmd& command);
  // An arc of radii wr, hr (path units) from the current point; start and sweep in degrees.
  void a(double wr, double hr, double start_deg, double sweep_deg);
  // The same with its ends already found (arc_ends of the same four values), as for an arc given
  // by constants.
  void a(double wr, double hr, double start_deg, double sweep_deg, const ArcEnds& ends);

  std::vector<PathCmd> take() { return std::move(out_); }

 private:
  struct Point {
    double x = 0, y = 0;
  };

  std::vector<PathCmd> out_;
  double sx_ = 1, sy_ = 1;
  Point current_, start_;
};

// The scale of a path's own coordinate space onto a box side: size / space, 1 when the path has
// no space of its own (space not above 0).
inline double path_scale(double size, double space) { return space > 0 ? size / space : 1; }

}  // namespace core_model::geometry::presets
