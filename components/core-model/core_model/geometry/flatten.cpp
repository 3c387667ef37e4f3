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
    const auto [t1, dt] = arc_sweep(arc.wr, arc.hr, arc.start_deg, arc.sweep_deg);
    const Point centre{current_.x - arc.wr * std::cos(t1), current_.y - arc.hr * std::sin(t1)};
    // One curve per started quarter turn; a NaN sweep (from NaN radii) still gives one curve.
    const double quarters = std::ceil(std::fabs(dt) / half_pi);
    const int pieces = quarters >= 1 && quarters <= 4 ? static_cast<int>(quarters) : 1;
    const double phi = dt / pieces;
    const double u = 1.3333333333333333 * std::tan(phi / 4);
    for (int i = 0; i < pieces; ++i) {
      const double a1 = t1 + i * phi;
      const double a2 = a1 + phi;
      const Point p1 = at(centre, arc, a1);
      const Point p2 = at(centre, arc, a2);
      out_.push_back(CubicTo{p1.x + u * (-arc.wr * std::sin(a1)), p1.y + u * (arc.hr * std::cos(a1)),
                             p2.x - u * (-arc.wr * std::sin(a2)), p2.y - u * (arc.hr * std::cos(a2)), p2.x, p2.y});
      current_ = p2;
    }
  }

 private:
  static Point at(Point centre, const ArcTo& arc, double a) {
    return {centre.x + arc.wr * std::cos(a), centre.y + arc.hr * std::sin(a)};
  }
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
