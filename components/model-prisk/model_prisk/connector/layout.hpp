#pragma once
// Laying a connector out between two points on the slide: the frame whose local start (0, 0)
// lands on one point and local end (w, h) on the other, and the fit of a routed elbow path to
// the bent-connector presets. Positions are floating point in slide coordinates until the frame is
// formed, then rounded half away from zero to whole EMU, saturating.
#include <cstdint>
#include <optional>

#include "core_model/geometry/adjusts.hpp"
#include "model_prisk/route/box.hpp"
#include "model_prisk/shape/transform.hpp"

namespace model_prisk::connector {

// The frame from s to e, both already relative to the connector's group. With a horizontal first
// segment the frame is the box spanned by the points, flipped where the line runs left or up;
// with a vertical one it is that box turned by 90 degrees, so the first segment still runs along
// the frame's local x axis.
shape::Transform frame_between(route::Point s, route::Point e, bool vertical_first);

// The direction index (0 right, 1 down, 2 left, 3 up) nearest to an angle in degrees; exactly 45
// degrees goes down, and so on round.
unsigned direction_of(double angle_deg);

struct Routed {
  shape::Transform frame;
  std::uint8_t bends = 0;
  core_model::geometry::Adjusts adjust;
};

// An elbow route from site s (leaving at start_angle) of the shape with box a to site e (entered
// against end_angle) of the shape with box b, fitted to a bent-connector preset with 1 to 4 bends,
// the frame relative to `origin` (the top-left corner of the connector's group). None when the
// router finds nothing, the path is straight or too long, or no preset reproduces it within 50 EMU.
std::optional<Routed> routed(const route::Box& a, const route::Box& b, route::Point s, double start_angle,
                             route::Point e, double end_angle, route::Point origin);

}  // namespace model_prisk::connector
