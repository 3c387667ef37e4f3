#include "core_model/geometry/arc.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "core_model/geometry/flatten.hpp"
#include "core_model/geometry/presets/builder.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::geometry;

struct Arc {
  double wr, hr, start, sweep;
};

// Quarter, half and whole turns both ways, sweeps just short of a turn, none, uneven and very
// uneven radii, a cloud arc, and radii of 0, which leave the ends to the parametric angles.
const std::vector<Arc> arcs = {
    {10, 10, 0, 90},
    {10, 5, 45, 270},
    {3, 7, -30, -200},
    {10, 20, 180, -180},
    {10, 10, 0, 180},
    {10, 10, 90, 180},
    {5, 5, 0, 360},
    {5, 8, 30, -720},
    {10, 20, 45, 0},
    {4, 4, 90, 359.9},
    {4, 6, 10, -359.9},
    {1e-3, 1e3, 10, 50},
    {6753, 9190, -190.48748333333333, 123.78053333333334},
    {7720, 10543, 66.2426, 75.7110},
    {0, 10, 30, 100},
    {10, 0, 200, 190},
    {0, 0, 45, 90},
    {2, 3, 1e-9, 1e-9},
};

// The arc's start and sweep on its ellipse, found from its parametric angles.
struct Parametric {
  double t1, dt;
};

Parametric parametric(const Arc& a) {
  const double t1 = std::atan2(a.wr * std::sin(a.start * deg_to_rad), a.hr * std::cos(a.start * deg_to_rad));
  if (std::fabs(a.sweep) >= 360) return {t1, std::copysign(two_pi, a.sweep)};
  if (a.sweep == 0) return {t1, 0};
  const double end = a.start + a.sweep;
  double dt = std::atan2(a.wr * std::sin(end * deg_to_rad), a.hr * std::cos(end * deg_to_rad)) - t1;
  if (a.sweep > 0) {
    while (dt < 0) dt += two_pi;
    if (a.sweep > 180 && dt == 0) dt = two_pi;
  } else {
    while (dt > 0) dt -= two_pi;
  }
  return {t1, dt};
}

TEST(ArcEnds, EqualTheParametricAnglesUpToRounding) {
  for (const Arc& a : arcs) {
    const auto [t1, dt] = parametric(a);
    const ArcEnds ends = arc_ends(a.wr, a.hr, a.start, a.sweep);
    EXPECT_NEAR(ends.dt, dt, 1e-12) << a.wr << " " << a.hr << " " << a.start << " " << a.sweep;
    EXPECT_NEAR(ends.cos1, std::cos(t1), 1e-12) << a.start;
    EXPECT_NEAR(ends.sin1, std::sin(t1), 1e-12) << a.start;
    EXPECT_NEAR(ends.cos2, std::cos(t1 + dt), 1e-12) << a.start << " " << a.sweep;
    EXPECT_NEAR(ends.sin2, std::sin(t1 + dt), 1e-12) << a.start << " " << a.sweep;
  }
  const ArcEnds none = arc_ends(std::nan(""), 1, 0, 90);
  EXPECT_TRUE(std::isnan(none.dt));
}

// Flattening draws one cubic curve per started quarter turn of the parametric sweep, each from
// P(a1) to P(a2) with control points along the tangents scaled by 4/3 · tan(phi / 4): the curves
// land within rounding of that construction for every arc above, from the current point (3, -4).
TEST(ArcEnds, FlattenedArcsFollowTheParametricConstruction) {
  for (const Arc& a : arcs) {
    const auto [t1, dt] = parametric(a);
    const double cx = 3 - a.wr * std::cos(t1), cy = -4 - a.hr * std::sin(t1);
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(dt) / half_pi)));
    const double phi = dt / pieces;
    const double u = 1.3333333333333333 * std::tan(phi / 4);
    const auto flat = flatten(std::vector<PathCmd>{MoveTo{3, -4}, ArcTo{a.wr, a.hr, a.start, a.sweep}});
    ASSERT_EQ(flat.size(), static_cast<std::size_t>(pieces) + 1) << a.start << " " << a.sweep;
    const double tolerance = 1e-12 * (std::fabs(a.wr) + std::fabs(a.hr) + 10);
    for (int i = 0; i < pieces; ++i) {
      const double a1 = t1 + i * phi, a2 = a1 + phi;
      const CubicTo expected{cx + a.wr * std::cos(a1) + u * (-a.wr * std::sin(a1)),
                             cy + a.hr * std::sin(a1) + u * (a.hr * std::cos(a1)),
                             cx + a.wr * std::cos(a2) - u * (-a.wr * std::sin(a2)),
                             cy + a.hr * std::sin(a2) - u * (a.hr * std::cos(a2)),
                             cx + a.wr * std::cos(a2),
                             cy + a.hr * std::sin(a2)};
      const auto& got = std::get<CubicTo>(flat[static_cast<std::size_t>(i) + 1]);
      for (const auto& [g, e] :
           {std::pair{got.x1, expected.x1}, std::pair{got.y1, expected.y1}, std::pair{got.x2, expected.x2},
            std::pair{got.y2, expected.y2}, std::pair{got.x, expected.x}, std::pair{got.y, expected.y}})
        EXPECT_NEAR(g, e, tolerance) << a.wr << " " << a.hr << " " << a.start << " " << a.sweep << " piece " << i;
    }
  }
}

// Stretched unevenly, an arc keeps its parametric ends and its whole turns: its new start is the
// direction of (wr' cos t1, hr' sin t1) and its sweep runs to that of t1 + dt the same way round.
TEST(ArcEnds, UnevenScaleRecomputesTheAnglesFromTheEnds) {
  const double sx = 0.5, sy = 2;
  for (const Arc& a : arcs) {
    if (a.wr == 0 || a.hr == 0) continue;
    const auto [t1, dt] = parametric(a);
    presets::Builder builder(sx, sy);
    builder.a(a.wr, a.hr, a.start, a.sweep);
    const auto out = builder.take();
    ASSERT_EQ(out.size(), 1u);
    const auto& arc = std::get<ArcTo>(out[0]);
    const double wr = a.wr * sx, hr = a.hr * sy;
    const double start = std::atan2(hr * std::sin(t1), wr * std::cos(t1)) * rad_to_deg;
    double diff = std::atan2(hr * std::sin(t1 + dt), wr * std::cos(t1 + dt)) * rad_to_deg - start;
    const double turns = std::trunc(dt / two_pi), rest = dt - two_pi * turns;
    if (rest > 0) {
      while (diff <= 0) diff += 360;
    } else if (rest < 0) {
      while (diff >= 0) diff -= 360;
    } else {
      diff = 0;
    }
    EXPECT_EQ(arc.wr, wr);
    EXPECT_EQ(arc.hr, hr);
    EXPECT_NEAR(arc.start_deg, start, 1e-9) << a.start << " " << a.sweep;
    EXPECT_NEAR(arc.sweep_deg, 360 * turns + diff, 1e-9) << a.start << " " << a.sweep;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
