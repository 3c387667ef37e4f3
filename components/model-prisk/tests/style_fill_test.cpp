#include "model_prisk/theme/style_fill.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/theme/grad.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::theme::ColorMod;
using model_prisk::theme::Gradient;
using model_prisk::theme::GradientShape;
using model_prisk::theme::GradientStop;
using model_prisk::theme::GradStop;
using model_prisk::theme::StyleColor;
using model_prisk::theme::StyleFill;
using prisk_test::expect_reads;
using prisk_test::rewritten;
using K = model_prisk::theme::ColorModKind;

const StyleFill kNone{StyleFill::None{}};

Gradient gradient(std::vector<GradientStop> stops, double angle = 0, GradientShape shape = GradientShape::Linear,
                  bool rotate = false) {
  return Gradient{std::move(stops), angle, shape, rotate};
}

GradientStop stop(double pos) { return GradientStop{pos, StyleColor::placeholder()}; }

TEST(StyleFillJson, ReadingRules) {
  expect_reads<StyleFill>({
      {R"({"kind":"none"})", kNone},
      {R"({"kind":"none","value":null})", kNone},
      {R"(["none",null])", kNone},
      {R"({"kind":"solid","value":{"base":{"kind":"placeholder"}}})", StyleFill{StyleColor::placeholder()}},
      {R"({"value":{"stops":[]},"kind":"gradient"})", StyleFill{gradient({})}},
      {R"(["gradient",{"stops":[[1,{"base":{"kind":"placeholder"}}]],"shape":"rect","x":0}])",
       StyleFill{gradient({stop(1)}, 0, GradientShape::Rect)}},
      {R"({"kind":"solid"})", std::nullopt},
      {R"({"kind":"gradient"})", std::nullopt},
      {R"({"kind":"Solid","value":{"base":{"kind":"placeholder"}}})", std::nullopt},
      {R"({"kind":"pattern","value":null})", std::nullopt},
      {R"({"kind":"none","kind":"none"})", std::nullopt},
      {R"({"value":null})", std::nullopt},
      {R"(["solid"])", std::nullopt},
      {R"("none")", std::nullopt},
  });
}

TEST(GradientJson, ReadingRules) {
  expect_reads<Gradient>({
      {R"({"stops":[]})", gradient({})},
      {R"({"stops":[{"pos":0.5,"color":{"base":{"kind":"placeholder"}}}],"angleDeg":-45,"shape":"shape",)"
       R"("rotateWithShape":true})",
       gradient({stop(0.5)}, -45, GradientShape::Shape, true)},
      {R"([[],90,"circle",true])", gradient({}, 90, GradientShape::Circle, true)},
      {R"([[]])", gradient({})},
      {R"({"stops":[{"color":{"base":{"kind":"placeholder"}},"pos":2}]})", gradient({stop(2)})},
      {R"({"angleDeg":90})", std::nullopt},
      {R"({"stops":[],"shape":"oval"})", std::nullopt},
      {R"({"stops":[],"shape":"Rect"})", std::nullopt},
      {R"({"stops":[],"rotateWithShape":1})", std::nullopt},
      {R"({"stops":[],"stops":[]})", std::nullopt},
      {R"({"stops":[{"pos":0}]})", std::nullopt},
      {R"({"stops":[[0.5]]})", std::nullopt},
      {R"({"stops":[[0.5,{"base":{"kind":"placeholder"}},1]]})", std::nullopt},
      {R"([])", std::nullopt},
      {R"([[],0,"linear",false,1])", std::nullopt},
  });
}

TEST(StyleFillJson, GradientWritesEveryKey) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"kind":"none","value":null})", R"({"kind":"none"})"},
      {R"({"value":{"stops":[]},"kind":"gradient"})",
       R"({"kind":"gradient","value":{"stops":[],"angleDeg":0.0,"shape":"linear","rotateWithShape":false}})"},
      {R"(["gradient",[[[1,[{"kind":"placeholder"}]]]]])",
       R"({"kind":"gradient","value":{"stops":[{"pos":1.0,"color":{"base":{"kind":"placeholder"}}}],)"
       R"("angleDeg":0.0,"shape":"linear","rotateWithShape":false}})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<StyleFill>(in), out) << in;
}

TEST(StyleFill, EqualityIsOrderedAndNumeric) {
  EXPECT_EQ(kNone, kNone);
  EXPECT_NE(kNone, StyleFill{StyleColor::placeholder()});
  EXPECT_NE(StyleFill{gradient({stop(0), stop(1)})}, StyleFill{gradient({stop(1), stop(0)})});
  EXPECT_EQ(StyleFill{gradient({stop(0)}, 0.0)}, StyleFill{gradient({stop(-0.0)}, -0.0)});
  const StyleFill nan{gradient({stop(std::nan(""))})};
  EXPECT_NE(nan, nan);
  EXPECT_NE(StyleFill{gradient({})}, StyleFill{gradient({}, 0, GradientShape::Linear, true)});
}

TEST(MkGrad, BuildsPlaceholderStopsAtNinetyDegrees) {
  const StyleFill empty = model_prisk::theme::mk::grad({});
  EXPECT_EQ(empty, StyleFill{gradient({}, 90, GradientShape::Linear, true)});

  const std::array<ColorMod, 2> first{{{K::Tint, 45000}, {K::SatMod, 105000}}};
  const std::array<ColorMod, 1> second{{{K::Shade, 82500}}};
  const std::array<GradStop, 2> table{{{0, first}, {1, second}}};
  const StyleFill fill = model_prisk::theme::mk::grad(table);
  const auto* g = std::get_if<Gradient>(&fill);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->stops.size(), 2u);
  EXPECT_EQ(g->stops[0], (GradientStop{0, StyleColor::placeholder(first)}));
  EXPECT_EQ(g->stops[1], (GradientStop{1, StyleColor::placeholder(second)}));
  EXPECT_EQ(g->angle_deg, 90);
  EXPECT_TRUE(g->rotate_with_shape);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
