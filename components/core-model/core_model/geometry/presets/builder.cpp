/*
 * Turns path commands into scaled ones for the shape box. Positions are tracked unscaled, because
 * an arc finds its centre from the current point and the path's own radii; scaling happens as each
 * command is stored.
 */
#include "core_model/geometry/presets/builder.hpp"

#include <cmath>

#include "core_model/geometry/arc.hpp"

namespace core_model::geometry::presets {

void Builder::cmd(const PathCmd& command) {
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, MoveTo>) {
          current_ = start_ = {c.x, c.y};
          out_.push_back(MoveTo{c.x * sx_, c.y * sy_});
        } else if constexpr (std::is_same_v<C, LineTo>) {
          current_ = {c.x, c.y};
          out_.push_back(LineTo{c.x * sx_, c.y * sy_});
        } else if constexpr (std::is_same_v<C, QuadTo>) {
          current_ = {c.x, c.y};
          out_.push_back(QuadTo{c.x1 * sx_, c.y1 * sy_, c.x * sx_, c.y * sy_});
        } else if constexpr (std::is_same_v<C, CubicTo>) {
          current_ = {c.x, c.y};
          out_.push_back(CubicTo{c.x1 * sx_, c.y1 * sy_, c.x2 * sx_, c.y2 * sy_, c.x * sx_, c.y * sy_});
        } else if constexpr (std::is_same_v<C, ArcTo>) {
          a(c.wr, c.hr, c.start_deg, c.sweep_deg);
        } else {
          // Closing returns to the figure's start, so an arc that follows begins there.
          current_ = start_;
          out_.push_back(Close{});
        }
      },
      command);
}

void Builder::a(double wr, double hr, double start_deg, double sweep_deg) {
  a(wr, hr, start_deg, sweep_deg, arc_ends(wr, hr, start_deg, sweep_deg));
}

void Builder::a(double wr, double hr, double start_deg, double sweep_deg, const ArcEnds& ends) {
  const auto [dt, cos1, sin1, cos2, sin2] = ends;
  // Works back from the current point, which lies on the ellipse at the start angle; it must be
  // read before the next line overwrites it.
  const Point centre{current_.x - wr * cos1, current_.y - hr * sin1};
  current_ = {centre.x + wr * cos2, centre.y + hr * sin2};

  const double wr2 = wr * sx_;
  const double hr2 = hr * sy_;
  double start = start_deg;
  double sweep = sweep_deg;
  // Directions change when the ellipse is stretched unevenly: the same parametric arc has new
  // start and end directions, and keeps its number of whole turns.
  if (!(sx_ == sy_) && wr2 != 0 && hr2 != 0) {
    // With sx = 2, sy = 1 and both radii 10, a parametric end of 45 degrees becomes atan2(7.07,
    // 14.14), about 26.6 degrees.
    start = std::atan2(hr2 * sin1, wr2 * cos1) * rad_to_deg;
    const double end = std::atan2(hr2 * sin2, wr2 * cos2) * rad_to_deg;
    double diff = end - start;
    const double turns = std::trunc(dt / two_pi);
    const double rest = dt - two_pi * turns;
    // atan2 wraps at 180 degrees: from 170 to -170 gives -340, which a positive sweep corrects to
    // 20.
    if (rest > 0) {
      while (diff <= 0) diff += 360;
    } else if (rest < 0) {
      while (diff >= 0) diff -= 360;
    } else if (rest == 0) {
      // Whole turns only: rounding must not add to them.
      diff = 0;
    }
    sweep = 360 * turns + diff;
  }
  out_.push_back(ArcTo{wr2, hr2, start, sweep});
}

}  // namespace core_model::geometry::presets
