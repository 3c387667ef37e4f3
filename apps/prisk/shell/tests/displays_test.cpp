// The slide show's displays: the list in logical pixels and the swap decided from rectangles.
#include "prisk_shell/displays.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "json/json.hpp"

namespace app_prisk_lib::displays {
namespace {
namespace PRISK_UNIQUE_ID {

TEST(Displays, MonitorsAreListedInLogicalPixels) {
  const std::vector<Display> two = {{"DP-1", 0, 0, 1920, 1080, 1}, {std::nullopt, 1920, 0, 3840, 2160, 2}};
  EXPECT_EQ(json::to_text(json::to_value(monitors(two, two[0])).value()),
            R"([{"index":0,"name":"DP-1","primary":true,"x":0.0,"y":0.0,"width":1920.0,"height":1080.0},)"
            R"({"index":1,"name":null,"primary":false,"x":960.0,"y":0.0,"width":1920.0,"height":1080.0}])");
  struct Case {
    double scale, x;
  };
  for (const Case c : {Case{0.0, 1000.0}, Case{std::nan(""), 1000.0}, Case{0.05, 1000.0}, Case{0.5, 200.0}}) {
    const auto m = monitors({{std::nullopt, 100, 0, 10, 10, c.scale}}, std::nullopt);
    EXPECT_DOUBLE_EQ(m[0].x, c.x) << c.scale;
    EXPECT_FALSE(m[0].primary);  // no primary display known
  }
}

TEST(Displays, TheSwapMovesEachWindowToTheOthersDisplay) {
  const std::vector<Display> one = {{"A", 0, 0, 1920, 1080, 1}};
  const std::vector<Display> two = {{"A", 0, 0, 1920, 1080, 1}, {"B", 1920, 0, 1920, 1080, 1}};
  const Frame left{100, 100, 800, 600};
  const Frame right{2000, 0, 1920, 1080};
  struct Case {
    const char* what;
    const std::vector<Display>& list;
    std::optional<Frame> presenter, audience;
    std::optional<Swap> want;
  };
  const Case cases[] = {
      {"two displays", two, left, right, Swap{0, 0, 1920, 0}},
      {"one display", one, left, Frame{500, 500, 100, 100}, std::nullopt},
      {"both on one display", two, left, Frame{10, 10, 100, 100}, std::nullopt},
      // The centre at x 1920 lies on the right-hand display: left edges count, right edges do not.
      {"centre on the boundary", two, Frame{1820, 0, 200, 100}, left, Swap{1920, 0, 0, 0}},
      {"window off every screen", two, Frame{5000, 5000, 100, 100}, left, std::nullopt},
      {"position unknown", two, std::nullopt, left, std::nullopt},
      {"no displays", {}, left, right, std::nullopt},
      // A centre past the 32-bit range stays at its end instead of wrapping round to a display.
      {"huge window",
       {{"far", 2147483000, 0, 648, 10, 1}, {"A", 0, 0, 100, 100, 1}},
       Frame{2147483000, 0, 4294967295u, 10},
       Frame{0, 0, 10, 10},
       Swap{2147483000, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(swap(c.list, c.presenter, c.audience), c.want) << c.what;
}

TEST(Displays, AudienceWindowsAreFoundByLabel) {
  EXPECT_EQ(audience_label("main"), "audience");
  EXPECT_EQ(audience_label("doc-3"), "audience-doc-3");
  EXPECT_EQ(audience_label("audience"), "audience-audience");  // names no window
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib::displays
