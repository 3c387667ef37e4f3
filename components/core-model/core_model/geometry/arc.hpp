#pragma once
// The parameters of an elliptical arc given in the DrawingML way: the current point lies on the
// ellipse in the direction start_deg seen from the centre, and the arc sweeps sweep_deg. t1 is the
// parametric angle of the start point (the point is centre + (wr cos t1, hr sin t1)) and dt the
// signed parametric sweep: a whole turn for |sweep| >= 360, none for a sweep of 0 or NaN.
namespace core_model::geometry {

inline constexpr double deg_to_rad = 0.017453292519943295;
inline constexpr double rad_to_deg = 57.29577951308232;
inline constexpr double two_pi = 6.283185307179586;
inline constexpr double half_pi = 1.5707963267948966;

struct ArcSweep {
  double t1 = 0, dt = 0;
};

ArcSweep arc_sweep(double wr, double hr, double start_deg, double sweep_deg);

// The sweep dt of arc_sweep with the directions of both ends, (cos, sin) of t1 and of t1 + dt: all
// that drawing an arc needs. The directions are the parametric points whose angles arc_sweep
// takes, normalised, so they need no sine or cosine of their own; they equal those of the angles
// up to rounding (for radii of 0 they are the angles' own).
struct ArcEnds {
  double dt = 0;
  double cos1 = 1, sin1 = 0, cos2 = 1, sin2 = 0;
};
ArcEnds arc_ends(double wr, double hr, double start_deg, double sweep_deg);

}  // namespace core_model::geometry
