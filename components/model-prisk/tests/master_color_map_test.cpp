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

// What a slot held under one map shows as under another: the name the first map gives it (tx1,
// bg1, tx2, bg2 in that order, as a writer names it), read through the second.
TEST(ColorMap, TranslatesSlotsByTheNameTheyHold) {
  const ColorMap dark{Slot::Dark1, Slot::Light1, Slot::Dark2, Slot::Light2};
  const ColorMap both_dark{Slot::Dark1, Slot::Dark1, Slot::Light2, Slot::Dark2};
  struct Case {
    ColorMap from, to;
    Slot slot, shown;
  };
  const Case cases[] = {
      {ColorMap{}, dark, Slot::Dark1, Slot::Light1},     {ColorMap{}, dark, Slot::Light1, Slot::Dark1},
      {ColorMap{}, dark, Slot::Light2, Slot::Dark2},     {ColorMap{}, dark, Slot::Accent3, Slot::Accent3},
      {dark, ColorMap{}, Slot::Light1, Slot::Dark1},     {ColorMap{}, ColorMap{}, Slot::Dark2, Slot::Dark2},
      {both_dark, ColorMap{}, Slot::Dark1, Slot::Dark1},  // named tx1 before bg1
  };
  for (const auto& c : cases) EXPECT_EQ(c.from.translate(c.slot, c.to), c.shown) << static_cast<int>(c.slot);

  core_model::run::RunProperties run;
  run.color = core_model::color::ThemeColor{Slot::Dark1, 0.25};
  run.highlight = core_model::color::Color{core_model::color::Rgb{1, 2, 3}};
  run.bold = true;
  auto shown = ColorMap{}.translate(run, dark);
  EXPECT_EQ(shown.color, core_model::color::Color(core_model::color::ThemeColor{Slot::Light1, 0.25}));
  EXPECT_EQ(shown.highlight, run.highlight) << "an rgb colour stays";
  EXPECT_EQ(shown.bold, true);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
