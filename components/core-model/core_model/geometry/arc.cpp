#include "core_model/geometry/arc.hpp"

#include <cmath>

namespace core_model::geometry {
namespace {

// A point of the ellipse's parametric circle in the direction of an angle of the ellipse, before
// normalising: (hr · cos a, wr · sin a), whose angle is the parametric angle.
struct Toward {
  double x = 0, y = 0;
};

Toward toward(double wr, double hr, double deg) {
  return {hr * std::cos(deg * deg_to_rad), wr * std::sin(deg * deg_to_rad)};
}

// The sweep from the start's parametric angle t1 to the end's, taken the sweep's way round.
struct Sweep {
  ArcSweep angles;
  Toward start, end;
  bool ends_differ = false;  // false: the end's direction is the start's
};

Sweep sweep_of(double wr, double hr, double start_deg, double sweep_deg) {
  Sweep out;
  out.start = toward(wr, hr, start_deg);
  const double t1 = std::atan2(out.start.y, out.start.x);
  out.angles = {t1, 0};
  if (std::fabs(sweep_deg) >= 360) {
    out.angles.dt = std::copysign(two_pi, sweep_deg);
    return out;
  }
  if (!(sweep_deg > 0) && !(sweep_deg < 0)) return out;  // 0 or NaN
  out.end = toward(wr, hr, start_deg + sweep_deg);
  out.ends_differ = true;
  double dt = std::atan2(out.end.y, out.end.x) - t1;
  if (sweep_deg > 0) {
    while (dt < 0) dt += two_pi;
    // A sweep of more than half a turn that lands on its start is a whole turn.
    if (sweep_deg > 180 && dt == 0) dt = two_pi;
  } else {
    while (dt > 0) dt -= two_pi;
  }
  out.angles.dt = dt;
  return out;
}

// The unit direction of a parametric point; the cosine and sine of `angle` when the point has no
// length (radii of 0) or none that is finite.
void direction(const Toward& p, double angle, double& c, double& s) {
  const double length = std::sqrt(p.x * p.x + p.y * p.y);
  if (length > 0 && std::isfinite(length)) {
    const double inverse = 1 / length;
    c = p.x * inverse;
    s = p.y * inverse;
  } else {
    c = std::cos(angle);
    s = std::sin(angle);
  }
}

}  // namespace

ArcSweep arc_sweep(double wr, double hr, double start_deg, double sweep_deg) {
  return sweep_of(wr, hr, start_deg, sweep_deg).angles;
}

ArcEnds arc_ends(double wr, double hr, double start_deg, double sweep_deg) {
  const Sweep sweep = sweep_of(wr, hr, start_deg, sweep_deg);
  const auto [t1, dt] = sweep.angles;
  ArcEnds out{dt};
  direction(sweep.start, t1, out.cos1, out.sin1);
  if (sweep.ends_differ) {
    direction(sweep.end, t1 + dt, out.cos2, out.sin2);
  } else {
    out.cos2 = out.cos1;
    out.sin2 = out.sin1;
  }
  return out;
}

}  // namespace core_model::geometry
