#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "model_prisk/master/scale_to_slide.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::master::scale_frame;
using model_prisk::master::scale_horizontal;
using model_prisk::master::scale_vertical;
using model_prisk::shape::Transform;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct Case {
  std::int64_t value;
  std::int64_t size;
  std::int64_t scaled;
};

TEST(ScaleToSlide, Horizontal) {
  const std::vector<Case> cases = {
      {838200, 12192000, 838200},  // the reference width keeps every value
      {838200, 9144000, 628650},
      {3, 6096000, 2},    // 1.5 rounds up
      {-3, 6096000, -1},  // -1.5 rounds up too
      {-1, 6096000, 0},
      {-1, 12192000, -1},  // floored, not truncated towards zero
      {1, 1, 0},
      {838200, 0, 0},
      {1, kMax, 756510173627},
      {12192000, kMax, kMax},  // fits exactly
      {12192000, kMin, kMin},
      // Beyond the 64-bit range: saturated, the product never overflowing on the way.
      {24384000, kMax, kMax},
      {kMax, kMax, kMax},
      {kMin, kMax, kMin},
      {kMin, kMin, kMax},
  };
  for (const auto& c : cases) EXPECT_EQ(scale_horizontal(c.value, c.size), c.scaled) << c.value << " × " << c.size;
}

TEST(ScaleToSlide, Vertical) {
  const std::vector<Case> cases = {
      {1325563, 6858000, 1325563},
      {1325563, 3429000, 662782},
      {1, 3429000, 1},
      {-1, 3429000, 0},
      {365125, 5143500, 273844},
      {5, 1, 0},
      {1, kMax, 1344906975336},
      {6858000, kMax, kMax},
      {13716000, kMax, kMax},
      {kMin, kMin, kMax},
  };
  for (const auto& c : cases) EXPECT_EQ(scale_vertical(c.value, c.size), c.scaled) << c.value << " × " << c.size;
}

TEST(ScaleToSlide, FrameScalesEachAxisWithItsOwnSize) {
  const Transform frame{838200, 365125, 10515600, 1325563, 45, true, false};
  const Transform scaled = scale_frame(frame, 9144000, 5143500);
  EXPECT_EQ(scaled, (Transform{628650, 273844, 7886700, 994172, 45, true, false}));
  EXPECT_EQ(scale_frame(frame, 12192000, 6858000), frame);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
