#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/theme/bg_gradient.hpp"
#include "model_prisk/theme/pattern_fill.hpp"
#include "model_prisk/theme/picture_fill.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::AutoColor;
using core_model::color::Color;
using core_model::media::MediaId;
using model_prisk::theme::BgGradient;
using model_prisk::theme::BgStop;
using model_prisk::theme::GradientShape;
using model_prisk::theme::PatternFill;
using model_prisk::theme::PictureFill;
using prisk_test::expect_reads;
using prisk_test::rewritten;

const double kNan = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

BgStop stop(double pos, double transparency = 0) { return BgStop{pos, Color{AutoColor{}}, transparency}; }

BgGradient with_stops(std::size_t n, double angle = 0) {
  BgGradient g;
  for (std::size_t i = 0; i < n; ++i) g.stops.push_back(stop(0.5));
  g.angle_deg = angle;
  return g;
}

PictureFill picture(auto change) {
  PictureFill p{MediaId{7}};
  change(p);
  return p;
}

TEST(BgGradientValidate, RulesInOrder) {
  const std::string two_to_ten = "a gradient needs 2\u201310 stops, not ";
  const std::vector<std::pair<BgGradient, std::optional<std::string>>> cases = {
      {with_stops(0), two_to_ten + "0"},
      {with_stops(1), two_to_ten + "1"},
      {with_stops(11), two_to_ten + "11"},
      {with_stops(12, kNan), two_to_ten + "12"},
      {with_stops(2), std::nullopt},
      {with_stops(10), std::nullopt},
      {BgGradient{{stop(0.8), stop(0.2)}}, std::nullopt},
      {BgGradient{{stop(0, 0), stop(1, 1)}, 720}, std::nullopt},
      {BgGradient{{stop(0), stop(1)}, -45, GradientShape::Circle}, std::nullopt},
      {BgGradient{{stop(0), stop(1.0000001)}}, "gradient stop out of range"},
      {BgGradient{{stop(-0.01), stop(1)}}, "gradient stop out of range"},
      {BgGradient{{stop(kNan), stop(1)}}, "gradient stop out of range"},
      {BgGradient{{stop(0), stop(1, 1.5)}}, "gradient stop out of range"},
      {BgGradient{{stop(0), stop(1, kNan)}, kNan}, "gradient stop out of range"},
      {BgGradient{{stop(0), stop(1)}, kInf}, "gradient angle is not a number"},
      {BgGradient{{stop(0), stop(1)}, -kInf}, "gradient angle is not a number"},
      {BgGradient{{stop(0), stop(1)}, kNan}, "gradient angle is not a number"},
  };
  for (const auto& [g, message] : cases) EXPECT_EQ(g.validate(), message) << json::to_text(g);
}

TEST(BgGradientJson, ReadingAndWriting) {
  expect_reads<BgStop>({
      {R"({"pos":0.5,"color":{"kind":"auto"}})", stop(0.5)},
      {R"([0.5,{"kind":"auto"},0.25])", stop(0.5, 0.25)},
      {R"([1,{"kind":"auto"}])", stop(1)},
      {R"({"pos":0.5})", std::nullopt},
      {R"({"color":{"kind":"auto"}})", std::nullopt},
      {R"({"pos":null,"color":{"kind":"auto"}})", std::nullopt},
      {R"([0.5])", std::nullopt},
      {R"([0.5,{"kind":"auto"},0,0])", std::nullopt},
  });
  expect_reads<BgGradient>({
      {R"({"stops":[]})", BgGradient{}},
      {R"([[],-30,"rect"])", BgGradient{{}, -30, GradientShape::Rect}},
      {R"({"shape":"linear"})", std::nullopt},
      {R"({"stops":[],"shape":"Linear"})", std::nullopt},
      {R"([[],0,"linear",1])", std::nullopt},
  });
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"pos":0.5,"color":{"kind":"auto"},"transparency":-0.0})", R"({"pos":0.5,"color":{"kind":"auto"}})"},
      {R"([0.5,{"kind":"auto"},0.25])", R"({"pos":0.5,"color":{"kind":"auto"},"transparency":0.25})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<BgStop>(in), out) << in;
  EXPECT_EQ(rewritten<BgGradient>(R"({"stops":[]})"), R"({"stops":[],"angleDeg":0.0,"shape":"linear"})");
}

TEST(BgGradient, EqualityIsNumeric) {
  EXPECT_EQ((BgGradient{{stop(0), stop(1)}, 0.0}), (BgGradient{{stop(0), stop(1)}, -0.0}));
  const BgGradient nan{{stop(0, kNan), stop(1)}};
  EXPECT_NE(nan, nan);
  EXPECT_NE((BgGradient{{stop(0), stop(1)}}), (BgGradient{{stop(1), stop(0)}}));
}

TEST(PatternFill, PresetsAreTheFortyEightNames) {
  EXPECT_EQ(model_prisk::theme::pattern_presets().size(), 48u);
  EXPECT_EQ(model_prisk::theme::pattern_presets().front(), "pct5");
  EXPECT_EQ(model_prisk::theme::pattern_presets().back(), "sphere");
  for (std::string_view known : {"pct5", "dashUpDiag", "smConfetti", "solidDmnd", "plaid", "sphere"})
    EXPECT_TRUE(model_prisk::theme::is_pattern_preset(known)) << known;
  for (std::string_view unknown : {"", "Pct5", "PLAID", "trellis", "zigZag", "pct15", " cross"})
    EXPECT_FALSE(model_prisk::theme::is_pattern_preset(unknown)) << unknown;

  const PatternFill trellis{"trellis", Color{AutoColor{}}, Color{AutoColor{}}};
  expect_reads<PatternFill>({
      {R"(["pct5",{"kind":"auto"},{"kind":"auto"}])", PatternFill{"pct5", Color{AutoColor{}}, Color{AutoColor{}}}},
      {R"({"bg":{"kind":"auto"},"fg":{"kind":"auto"},"preset":"trellis"})", trellis},
      {R"({"preset":"pct5","fg":{"kind":"auto"}})", std::nullopt},
      {R"(["pct5",{"kind":"auto"}])", std::nullopt},
  });
  EXPECT_EQ(json::to_text(trellis), R"({"preset":"trellis","fg":{"kind":"auto"},"bg":{"kind":"auto"}})");
}

TEST(PictureFillJson, ReadingRules) {
  expect_reads<PictureFill>({
      {R"({"media":7})", PictureFill{MediaId{7}}},
      {R"({"media":7,"tile":false,"transparency":0,"offsets":[0,0,0,0],"tileOffset":[0,0],"tileScale":[1,1]})",
       PictureFill{MediaId{7}}},
      {R"([7,true,0.5,[0,0,0,0.1],[-12700,5],[1,2]])", picture([](PictureFill& p) {
         p.tile = true;
         p.transparency = 0.5;
         p.offsets = {0, 0, 0, 0.1};
         p.tile_offset = {-12700, 5};
         p.tile_scale = {1, 2};
       })},
      {R"({"media":4294967295})", PictureFill{MediaId{4294967295u}}},
      {R"({"tile":true})", std::nullopt},
      {R"({"media":7,"offsets":[0,0,0]})", std::nullopt},
      {R"({"media":7,"offsets":[0,0,0,0,0]})", std::nullopt},
      {R"({"media":7,"tileScale":[1]})", std::nullopt},
      {R"({"media":7,"tileOffset":[0,"0"]})", std::nullopt},
      {R"({"media":7.5})", std::nullopt},
      {R"({"media":-1})", std::nullopt},
      {R"({"media":4294967296})", std::nullopt},
      {R"({"media":7,"transparency":null})", std::nullopt},
      {R"([7,false,0,[0,0,0,0],[0,0],[1,1],1])", std::nullopt},
  });
}

TEST(PictureFillJson, WritesOnlyWhatDiffersFromTheDefaults) {
  const std::vector<std::pair<PictureFill, std::string>> cases = {
      {PictureFill{MediaId{7}}, R"({"media":7})"},
      {picture([](PictureFill& p) { p.transparency = -0.0; }), R"({"media":7})"},
      {picture([](PictureFill& p) { p.tile_scale = {1, 2}; }), R"({"media":7,"tileScale":[1.0,2.0]})"},
      {picture([](PictureFill& p) { p.offsets = {0, 0, 0, 0.1}; }), R"({"media":7,"offsets":[0.0,0.0,0.0,0.1]})"},
      {picture([](PictureFill& p) {
         p.tile = true;
         p.tile_offset = {0, -1};
       }),
       R"({"media":7,"tile":true,"tileOffset":[0.0,-1.0]})"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(json::to_text(value), text);

  // A NaN equals no default, so its key is written (as null: JSON has no form for it).
  const PictureFill nan = picture([](PictureFill& p) { p.tile_scale = {kNan, 1}; });
  EXPECT_EQ(json::to_text(nan), R"({"media":7,"tileScale":[null,1.0]})");
  EXPECT_NE(nan, nan);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
