#include "core_model/geometry/flatten.hpp"

#include <cmath>

#include "core_model/geometry/arc.hpp"

namespace core_model::geometry {
namespace {

struct Point {
  double x = 0, y = 0;
};

class Flattener {
 public:
  explicit Flattener(std::vector<PathCmd>& out) : out_(out) {}

  void operator()(const MoveTo& c) {
    current_ = start_ = {c.x, c.y};
    out_.push_back(c);
  }
  void operator()(const LineTo& c) { end_at(c, c.x, c.y); }
  void operator()(const QuadTo& c) { end_at(c, c.x, c.y); }
  void operator()(const CubicTo& c) { end_at(c, c.x, c.y); }
  void operator()(const Close& c) {
    current_ = start_;
    out_.push_back(c);
  }

  void operator()(const ArcTo& arc) {
    const ArcEnds ends = arc_ends(arc.wr, arc.hr, arc.start_deg, arc.sweep_deg);
    const Point centre{current_.x - arc.wr * ends.cos1, current_.y - arc.hr * ends.sin1};
    // One curve per started quarter turn; a NaN sweep (from NaN radii) still gives one curve.
    const double quarters = std::ceil(std::fabs(ends.dt) / half_pi);
    const int pieces = quarters >= 1 && quarters <= 4 ? static_cast<int>(quarters) : 1;
    const double phi = ends.dt / pieces;
    const double t = std::tan(phi / 4);
    const double u = 1.3333333333333333 * t;
    // The turn by phi between the pieces, from tan(phi / 4) by the half-angle rule twice, so that a
    // piece's end needs no sine or cosine of its own; the last piece ends on the arc's own end.
    double cos_phi = 1, sin_phi = 0;
    if (pieces > 1) {
      const double half = 2 * t / (1 - t * t);
      const double inverse = 1 / (1 + half * half);
      cos_phi = (1 - half * half) * inverse;
      sin_phi = 2 * half * inverse;
    }
    double c1 = ends.cos1, s1 = ends.sin1;
    for (int i = 0; i < pieces; ++i) {
      const bool last = i + 1 == pieces;
      const double c2 = last ? ends.cos2 : c1 * cos_phi - s1 * sin_phi;
      const double s2 = last ? ends.sin2 : s1 * cos_phi + c1 * sin_phi;
      const Point p1{centre.x + arc.wr * c1, centre.y + arc.hr * s1};
      const Point p2{centre.x + arc.wr * c2, centre.y + arc.hr * s2};
      out_.push_back(CubicTo{p1.x + u * (-arc.wr * s1), p1.y + u * (arc.hr * c1), p2.x - u * (-arc.wr * s2),
                             p2.y - u * (arc.hr * c2), p2.x, p2.y});
      current_ = p2;
      c1 = c2;
      s1 = s2;
    }
  }

 private:
  void end_at(const PathCmd& c, double x, double y) {
    current_ = {x, y};
    out_.push_back(c);
  }

  std::vector<PathCmd>& out_;
  Point current_, start_;
};

}  // namespace

std::vector<PathCmd> flatten(std::span<const PathCmd> commands) {
  std::vector<PathCmd> out;
  out.reserve(commands.size() + 8);
  Flattener flattener(out);
  for (const PathCmd& c : commands) std::visit(flattener, c);
  return out;
}

}  // namespace core_model::geometry
