#pragma once
// Evaluated geometry records of a shape at one size: connection sites, the text rectangle and the
// drag handles with what a client needs to turn a dragged position back into an adjust value.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core_model::geometry {

// A connection site: position in the shape box and the direction a connector leaves it
// (0 right, 90 down, 180 left, 270 up). Connector ends name a site by its index in the list.
struct Site {
  double x = 0, y = 0, angle_deg = 0;
  bool operator==(const Site&) const = default;
};

// The text rectangle by its four edges (r and b are edges, not sizes).
struct TextRect {
  double l = 0, t = 0, r = 0, b = 0;
  bool operator==(const TextRect&) const = default;
};

// How one handle coordinate follows one adjust value: near the current value the position is
// base + k * value; min and max bound the value; samples are (value, position) in value order.
struct HandleAxis {
  std::string adj;
  double base = 0, k = 0, min = 0, max = 0;
  std::vector<std::pair<double, double>> samples;
  bool operator==(const HandleAxis&) const = default;
};

// A drag handle at its current position. For an x-y handle the axes move x and y; for a polar
// handle x_axis sets the distance from the box centre and y_axis is the angle itself (1/60000°).
struct AdjustHandle {
  double x = 0, y = 0;
  bool polar = false;
  std::optional<HandleAxis> x_axis;
  std::optional<HandleAxis> y_axis;
  bool operator==(const AdjustHandle&) const = default;
};

}  // namespace core_model::geometry
