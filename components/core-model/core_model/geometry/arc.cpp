#include "core_model/geometry/arc.hpp"

#include <cmath>

namespace core_model::geometry {

ArcSweep arc_sweep(double wr, double hr, double start_deg, double sweep_deg) {
  const double t1 = std::atan2(wr * std::sin(start_deg * deg_to_rad), hr * std::cos(start_deg * deg_to_rad));
  if (std::fabs(sweep_deg) >= 360) return {t1, std::copysign(two_pi, sweep_deg)};
  if (!(sweep_deg > 0) && !(sweep_deg < 0)) return {t1, 0};  // 0 or NaN
  const double end_deg = start_deg + sweep_deg;
  const double t2 = std::atan2(wr * std::sin(end_deg * deg_to_rad), hr * std::cos(end_deg * deg_to_rad));
  double dt = t2 - t1;
  if (sweep_deg > 0) {
    while (dt < 0) dt += two_pi;
    // A sweep of more than half a turn that lands on its start is a whole turn.
    if (sweep_deg > 180 && dt == 0) dt = two_pi;
  } else {
    while (dt > 0) dt -= two_pi;
  }
  return {t1, dt};
}

}  // namespace core_model::geometry
