/*
 * Divides the focused window's geometry by its own scale, adds the step, then tests the far edges
 * against the monitor, which is divided by the monitor's own scale.
 */
#include "prisk_shell/cascade.hpp"

namespace app_prisk_lib {

std::optional<Placement> cascade(const std::optional<FocusedGeometry>& focused,
                                 const std::optional<MonitorGeometry>& monitor) {
  // Negating `> 0` refuses a NaN scale too.
  if (!focused || !(focused->scale_factor > 0)) return std::nullopt;
  const double s = focused->scale_factor;
  Placement p{focused->x / s + kCascadeStep, focused->y / s + kCascadeStep, focused->width / s, focused->height / s};
  if (monitor && monitor->scale_factor > 0) {
    const double ms = monitor->scale_factor;
    const double mx = monitor->x / ms, my = monitor->y / ms;
    if (p.x + p.width > mx + monitor->width / ms || p.y + p.height > my + monitor->height / ms) {
      p.x = mx + kCascadeStep;
      p.y = my + kCascadeStep;
    }
  }
  return p;
}

}  // namespace app_prisk_lib
