/*
 * Checks when picture properties count as default and how they and their shadow pass through JSON.
 * Writing leaves out what equals the default, and reading fills the gaps with defaults, so the two
 * must agree on what a default is. Reading also takes an array in field order. A shadow is
 * stricter and needs all of its values. The tests share one grey shadow and its JSON text, which
 * have to be changed together.
 */
#include "model_prisk/picture/picture_props.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using core_model::geometry::CustomPreset;
using core_model::geometry::NamedPreset;
using core_model::geometry::Preset;
using model_prisk::picture::Crop;
using model_prisk::picture::Grayscale;
using model_prisk::picture::PictureProps;
using model_prisk::picture::Shadow;
using prisk_test::expect_reads;
using prisk_test::rewritten;

const Shadow grey_shadow{Color{Rgb{0x80, 0x80, 0x80}}, 0.5, 38100, 25400, 45.0};
// Must match grey_shadow value for value and in the writer's key order, since it is compared as
// text. Blur and distance are integers and have no decimal point, while the direction is a double
// and is written as 45.0.
constexpr const char* grey_shadow_json =
    R"({"color":{"kind":"rgb","value":"808080"},"alpha":0.5,"blur":38100,"distance":25400,"directionDeg":45.0})";

PictureProps with_crop(Crop crop) {
  PictureProps p;
  p.crop = crop;
  return p;
}

// Fields compare as numbers, not as bits: -0.0 equals 0 and stays default, while NaN equals
// nothing, not even itself, and so never counts as default.
TEST(PictureProps, IsDefaultComparesNumbersAsNumbers) {
  PictureProps p;
  EXPECT_TRUE(p.is_default());
  p.brightness = -0.0;
  EXPECT_TRUE(p.is_default());
  p.brightness = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(p.is_default());

  // Each entry changes a single field, so a field left out of is_default() shows up as its own
  // failure. A new property needs one more entry and a larger size.
  std::vector<PictureProps> changed(7);
  changed[0].crop.bottom = 0.1;
  changed[1].contrast = 0.2;
  changed[2].recolor = Grayscale{};
  changed[3].transparency = 1;
  changed[4].geometry = Preset{NamedPreset::Rect};
  changed[5].adjust = {{"adj", 0}};  // an adjust map counts even without a geometry
  changed[6].shadow = grey_shadow;
  for (const auto& c : changed) EXPECT_FALSE(c.is_default()) << json::to_text(c);
}

// If one side of the crop differs, all four sides are written. Adjust keys come out sorted, b and
// a as a and b, so the text doesn't depend on the order in which they were set.
TEST(PictureProps, WritesOnlyWhatDiffersFromTheDefault) {
  PictureProps full;
  full.crop = {0.25, 0, 0, 0};
  full.brightness = 0.25;
  full.contrast = -0.5;
  full.recolor = Grayscale{};
  full.transparency = 0.75;
  full.geometry = Preset{NamedPreset::RoundRect};
  full.adjust = {{"b", 2}, {"a", -1}};
  full.shadow = grey_shadow;
  PictureProps adjust_only;
  adjust_only.adjust = {{"adj", 16667}};
  PictureProps negative_zero;
  negative_zero.brightness = -0.0;
  negative_zero.crop.left = -0.0;

  const std::vector<std::pair<PictureProps, std::string>> cases = {
      {PictureProps{}, "{}"},
      {negative_zero, "{}"},
      {with_crop({0.25, 0, 0, 0}), R"({"crop":{"left":0.25,"top":0.0,"right":0.0,"bottom":0.0}})"},
      {adjust_only, R"({"adjust":{"adj":16667}})"},
      {full, std::string(R"({"crop":{"left":0.25,"top":0.0,"right":0.0,"bottom":0.0},"brightness":0.25,)") +
                 R"("contrast":-0.5,"recolor":{"kind":"grayscale"},"transparency":0.75,"geometry":"roundRect",)" +
                 R"("adjust":{"a":-1,"b":2},"shadow":)" + grey_shadow_json + "}"},
  };
  // Both directions are checked. The negative zero case is written as "{}" and reads back as plain
  // zeros, which still compare equal to -0.0.
  for (const auto& [props, text] : cases) {
    EXPECT_EQ(json::to_text(props), text);
    EXPECT_EQ(json::from_text<PictureProps>(text).value(), props) << text;
  }
  // Only the round trip is checked for a custom geometry, so this test does not fix its JSON text.
  PictureProps custom;
  custom.geometry = Preset{CustomPreset{}};
  EXPECT_EQ(json::from_text<PictureProps>(json::to_text(custom)).value(), custom);
}

// Null stands for "not set" only for shadow and geometry; for recolor, crop, brightness and adjust
// it is an error. Unknown keys are skipped. A repeated key inside adjust keeps the last value, but
// a repeated side of the crop fails. Arrays may stop early, with the rest left at the default, but
// may not run over: the row with nine items has one more than the eight properties. Crop values
// outside 0 to 1 are kept as they are.
TEST(PictureProps, Reads) {
  PictureProps all;
  all.crop = {0.1, 0.2, 0.3, 0.4};
  all.brightness = 1;
  all.contrast = 2;
  all.recolor = Grayscale{};
  all.transparency = 0.5;
  all.geometry = Preset{NamedPreset::Ellipse};
  all.adjust = {{"adj", 5}};
  all.shadow = grey_shadow;
  PictureProps later_adjust_wins;
  later_adjust_wins.adjust = {{"adj", 2}};

  expect_reads<PictureProps>({
      {R"({})", PictureProps{}},
      {R"([])", PictureProps{}},
      {R"({"crop":{"left":0.25}})", with_crop({0.25, 0, 0, 0})},
      {R"({"crop":[0.1,0.2]})", with_crop({0.1, 0.2, 0, 0})},
      {R"({"crop":{"left":-1,"bottom":2}})", with_crop({-1, 0, 0, 2})},
      {R"({"shadow":null,"foo":1})", PictureProps{}},
      {R"({"geometry":null})", PictureProps{}},
      {R"({"adjust":{"adj":1,"adj":2}})", later_adjust_wins},
      {std::string(R"([[0.1,0.2,0.3,0.4],1,2,{"kind":"grayscale"},0.5,"ellipse",{"adj":5},)") + grey_shadow_json + "]",
       all},
      // Failures.
      {R"({"recolor":null})", std::nullopt},
      {R"({"crop":null})", std::nullopt},
      {R"({"brightness":null})", std::nullopt},
      {R"({"adjust":null})", std::nullopt},
      {R"({"adjust":{"adj":1.5}})", std::nullopt},
      {R"({"adjust":{"adj":"1"}})", std::nullopt},
      {R"({"brightness":"0.5"})", std::nullopt},
      {R"({"geometry":"noSuchShape"})", std::nullopt},
      {R"({"crop":{"left":0,"left":0}})", std::nullopt},
      {R"({"crop":[0,0,0,0,0]})", std::nullopt},
      {R"([{},0,0,{"kind":"none"},0,null,{},null,0])", std::nullopt},
      {R"("none")", std::nullopt},
  });
}

// When several keys are missing, the message names the first in field order: an empty shadow
// object reports `color`.
TEST(PictureProps, ReadErrorsNameTheKey) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"crop":{},"crop":{}})", "duplicate field `crop`"},
      {R"({"shadow":{"color":{"kind":"auto"},"alpha":1,"distance":0,"directionDeg":0}})", "missing field `blur`"},
      {R"({"shadow":{}})", "missing field `color`"},
      {R"({"shadow":{"color":{"kind":"auto"},"alpha":1,"blur":0,"distance":0}})", "missing field `directionDeg`"},
  };
  for (const auto& [text, message] : cases) {
    auto r = json::from_text<PictureProps>(text);
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error().message(), message) << text;
  }
}

// No value has a default here, so an array of four fails just as an array of six does. Blur and
// distance must be integers that fit 64 signed bits: 1.5 fails, and so does 9223372036854775808,
// which is 2^63, one above the largest.
TEST(Shadow, ReadsAllFiveValues) {
  expect_reads<Shadow>({
      {grey_shadow_json, grey_shadow},
      {R"([{"kind":"rgb","value":"808080"},0.5,38100,25400,45])", grey_shadow},
      {R"([{"kind":"rgb","value":"808080"},0.5,38100,25400])", std::nullopt},
      {R"([{"kind":"rgb","value":"808080"},0.5,38100,25400,45,0])", std::nullopt},
      {R"({"color":{"kind":"auto"},"alpha":1,"blur":1.5,"distance":0,"directionDeg":0})", std::nullopt},
      {R"({"color":{"kind":"auto"},"alpha":1,"blur":0,"distance":9223372036854775808,"directionDeg":0})", std::nullopt},
  });
  EXPECT_EQ(json::to_text(grey_shadow), grey_shadow_json);
  // Keys may come in any order but are written in a fixed one, and whole numbers read into double
  // fields come back with a decimal point, 1 as 1.0.
  EXPECT_EQ(rewritten<Shadow>(R"({"directionDeg":0,"distance":0,"blur":0,"alpha":1,"color":{"kind":"auto"}})"),
            R"({"color":{"kind":"auto"},"alpha":1.0,"blur":0,"distance":0,"directionDeg":0.0})");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
