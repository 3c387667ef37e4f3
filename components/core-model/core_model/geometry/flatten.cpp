#include "core_model/geometry/flatten.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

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
    Turn known = turn(t1);
    const Point centre{current_.x - arc.wr * known.cos, current_.y - arc.hr * known.sin};
    // One curve per started quarter turn; a NaN sweep (from NaN radii) still gives one curve.
    const double quarters = std::ceil(std::fabs(dt) / half_pi);
    const int pieces = quarters >= 1 && quarters <= 4 ? static_cast<int>(quarters) : 1;
    const double phi = dt / pieces;
    const double u = 1.3333333333333333 * std::tan(phi / 4);
    for (int i = 0; i < pieces; ++i) {
      // A piece's start angle is often exactly the last angle turned to (the arc's start, the
      // previous piece's end): its cosine and sine are then reused rather than found again.
      const double a1 = t1 + i * phi;
      const Turn d1 = std::bit_cast<std::uint64_t>(a1) == std::bit_cast<std::uint64_t>(known.angle) ? known : turn(a1);
      const Turn d2 = turn(a1 + phi);
      const Point p1{centre.x + arc.wr * d1.cos, centre.y + arc.hr * d1.sin};
      const Point p2{centre.x + arc.wr * d2.cos, centre.y + arc.hr * d2.sin};
      out_.push_back(CubicTo{p1.x + u * (-arc.wr * d1.sin), p1.y + u * (arc.hr * d1.cos), p2.x - u * (-arc.wr * d2.sin),
                             p2.y - u * (arc.hr * d2.cos), p2.x, p2.y});
      current_ = p2;
      known = d2;
    }
  }

 private:
  // An angle with its cosine and sine.
  struct Turn {
    double angle, cos, sin;
  };
  static Turn turn(double a) { return {a, std::cos(a), std::sin(a)}; }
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
