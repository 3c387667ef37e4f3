#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/master/color_map.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::master::ColorMap;
using Slot = ColorMap::Slot;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;

TEST(ColorMap, JsonForm) {
  const ColorMap swapped{Slot::Dark1, Slot::Light1, Slot::Accent6, Slot::FollowedHyperlink};
  EXPECT_EQ(json::to_text(ColorMap{}), R"({"bg1":"light1","tx1":"dark1","bg2":"light2","tx2":"dark2"})");
  EXPECT_EQ(json::to_text(swapped), R"({"bg1":"dark1","tx1":"light1","bg2":"accent6","tx2":"followedHyperlink"})");
  expect_reads<ColorMap>({
      {R"({"tx2":"dark2","bg2":"light2","tx1":"dark1","bg1":"light1","x":[]})", ColorMap{}},
      {R"(["dark1","light1","accent6","followedHyperlink"])", swapped},
      {R"(["dark1","light1","accent6","followedHyperlink","dark1"])", std::nullopt},
  });
  expect_read_errors<ColorMap>({
      {R"({"bg1":"light1","tx1":"dark1","bg2":"light2"})", "missing field `tx2`"},
      {R"({})", "missing field `bg1`"},
      {R"(["light1","dark1","light2"])", "invalid length 3, expected struct ColorMap with 4 elements"},
      {R"({"bg1":"light1","bg1":"light1"})", "duplicate field `bg1`"},
      {R"({"bg1":"lt1","tx1":"dark1","bg2":"light2","tx2":"dark2"})",
       "unknown variant `lt1`, expected one of `dark1`, `light1`, `dark2`, `light2`, `accent1`, `accent2`, "
       "`accent3`, `accent4`, `accent5`, `accent6`, `hyperlink`, `followedHyperlink`"},
      {R"(true)", "invalid type: boolean `true`, expected struct ColorMap"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
