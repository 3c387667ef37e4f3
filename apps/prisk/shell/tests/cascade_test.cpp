/*
 * Checks where a new window goes, given the focused window's geometry and its monitor. The inputs
 * are in physical pixels with a scale, the wanted placements in logical ones, and each row
 * isolates one edge or one missing input.
 */
#include "prisk_shell/cascade.hpp"

#include <gtest/gtest.h>

namespace app_prisk_lib {
namespace {
namespace PRISK_UNIQUE_ID {

TEST(Cascade, NewWindowsStepDownAndWrapAtTheMonitorEdge) {
  const MonitorGeometry monitor{0, 0, 1920, 1080, 1};
  const MonitorGeometry hidpi_right{3840, 0, 3840, 2160, 2};  // logical 1920,0 1920×1080
  struct Case {
    const char* what;
    std::optional<FocusedGeometry> focused;
    std::optional<MonitorGeometry> monitor;
    std::optional<Placement> want;
  };
  // A step is 24 logical pixels on both axes. From x = 696 the right edge lands on 696 + 24 + 1200
  // = 1920 and still fits; from 697 it is 1921, and both axes restart 24 from the monitor's
  // corner. On the scaled monitor 6000 / 2 + 24 + 1200 = 4224 passes the edge at 3840, so x
  // becomes 1920 + 24 = 1944.
  const Case cases[] = {
      {"inside", FocusedGeometry{1, 100, 50, 1200, 800}, monitor, Placement{124, 74, 1200, 800}},
      {"exactly at the right edge", FocusedGeometry{1, 696, 50, 1200, 800}, monitor, Placement{720, 74, 1200, 800}},
      {"one pixel over the right edge", FocusedGeometry{1, 697, 50, 1200, 800}, monitor, Placement{24, 24, 1200, 800}},
      {"over the bottom edge", FocusedGeometry{1, 10, 300, 1200, 800}, monitor, Placement{24, 24, 1200, 800}},
      {"no monitor", FocusedGeometry{1, 1900, 1000, 1200, 800}, std::nullopt, Placement{1924, 1024, 1200, 800}},
      {"scaled window on a scaled monitor", FocusedGeometry{2, 4000, 100, 2400, 1600}, hidpi_right,
       Placement{2024, 74, 1200, 800}},
      {"scaled window wrapping on its monitor", FocusedGeometry{2, 6000, 100, 2400, 1600}, hidpi_right,
       Placement{1944, 24, 1200, 800}},
      {"geometry unknown", std::nullopt, monitor, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cascade(c.focused, c.monitor), c.want) << c.what;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
