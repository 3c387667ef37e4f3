#pragma once
// Where a new document window goes: 24 logical pixels right of and below the focused window, with
// the focused window's inner size; when that would cross the right or bottom edge of the focused
// window's monitor, 24 pixels in from the monitor's top-left corner instead.
#include <optional>

namespace app_prisk_lib {

inline constexpr double kCascadeStep = 24;

// What the focused window tells of itself, in physical pixels.
struct FocusedGeometry {
  double scale_factor = 1;
  int x = 0, y = 0;           // outer position
  int width = 0, height = 0;  // inner size
};

// The focused window's monitor, in physical pixels with its own scale factor.
struct MonitorGeometry {
  int x = 0, y = 0;
  int width = 0, height = 0;
  double scale_factor = 1;
};

// Logical position and inner size of the new window.
struct Placement {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Placement&) const = default;
};

// None when the focused window's geometry is unknown: the window definition's own values apply.
// Without a monitor the cascaded position is used as it is.
std::optional<Placement> cascade(const std::optional<FocusedGeometry>& focused,
                                 const std::optional<MonitorGeometry>& monitor);

}  // namespace app_prisk_lib
