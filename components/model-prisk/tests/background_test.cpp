#include "model_prisk/theme/background.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::AutoColor;
using core_model::color::Color;
using core_model::color::Rgb;
using core_model::media::MediaId;
using model_prisk::shape::Fill;
using model_prisk::theme::Background;
using model_prisk::theme::BgGradient;
using model_prisk::theme::BgStop;
using model_prisk::theme::BgStyleRef;
using model_prisk::theme::PatternFill;
using model_prisk::theme::PictureFill;
using prisk_test::expect_reads;
using prisk_test::rewritten;

const Color kAuto{AutoColor{}};

Background style(std::uint32_t index, Color color = kAuto) { return Background{BgStyleRef{index, color}}; }

Background gradient(double angle, double transparency = 0) {
  return Background{BgGradient{{BgStop{0, kAuto, transparency}, BgStop{1, kAuto, 0}}, angle}};
}

TEST(BackgroundJson, ReadingRules) {
  expect_reads<Background>({
      {R"({"value":{"index":1002,"color":{"kind":"auto"}},"kind":"style"})", style(1002)},
      {R"(["style",{"index":1001,"color":{"kind":"auto"}}])", style(1001)},
      {R"({"kind":"style","value":{"color":{"kind":"auto"},"index":0,"x":1}})", style(0)},
      {R"({"kind":"style","value":{"index":5000,"color":{"kind":"auto"}}})", style(5000)},
      {R"({"kind":"fill","value":{"kind":"none"},"extra":1})", Background{Fill{Fill::None{}}}},
      {R"(["picture",{"media":3}])", Background{PictureFill{MediaId{3}}}},
      {R"({"kind":"gradient","value":{"stops":[]}})", Background{BgGradient{}}},
      {R"({"kind":"pattern","value":["cross",{"kind":"auto"},{"kind":"auto"}]})",
       Background{PatternFill{"cross", kAuto, kAuto}}},
      {R"({"kind":"fill"})", std::nullopt},
      {R"({"value":{"kind":"none"}})", std::nullopt},
      {R"({"kind":"style","value":[1001,{"kind":"auto"}]})", std::nullopt},
      {R"({"kind":"style","value":{"index":1001}})", std::nullopt},
      {R"({"kind":"style","value":{"index":-1,"color":{"kind":"auto"}}})", std::nullopt},
      {R"({"kind":"style","value":{"index":4294967296,"color":{"kind":"auto"}}})", std::nullopt},
      {R"({"kind":"style","value":{"index":1,"index":1,"color":{"kind":"auto"}}})", std::nullopt},
      {R"({"kind":"Style","value":{"index":1001,"color":{"kind":"auto"}}})", std::nullopt},
      {R"({"kind":"solid","value":{"kind":"auto"}})", std::nullopt},
      {R"({"kind":"fill","kind":"fill","value":{"kind":"none"}})", std::nullopt},
      {R"(["fill"])", std::nullopt},
      {R"(["fill",{"kind":"none"},1])", std::nullopt},
      {R"("fill")", std::nullopt},
      {"null", std::nullopt},
  });
  auto absent = json::from_text<std::optional<Background>>("null");
  ASSERT_TRUE(absent.has_value());
  EXPECT_FALSE(absent->has_value());
}

TEST(BackgroundJson, WritesKindFirstAndAlwaysAValue) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"value":{"color":{"kind":"rgb","value":"ffffff"},"index":1001},"kind":"style"})",
       R"({"kind":"style","value":{"index":1001,"color":{"kind":"rgb","value":"FFFFFF"}}})"},
      {R"({"kind":"fill","value":{"kind":"none"},"extra":1})", R"({"kind":"fill","value":{"kind":"none"}})"},
      {R"(["gradient",[[[0,{"kind":"auto"}]]]])",
       R"({"kind":"gradient","value":{"stops":[{"pos":0.0,"color":{"kind":"auto"}}],"angleDeg":0.0,"shape":"linear"}})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<Background>(in), out) << in;
}

TEST(Background, Equality) {
  EXPECT_EQ(gradient(0.0), gradient(-0.0));
  EXPECT_NE(gradient(0, std::nan("")), gradient(0, std::nan("")));
  EXPECT_NE(Background{Fill{Color{Rgb{}}}}, style(1001, Color{Rgb{}}));
  EXPECT_NE(style(1001), style(1002));
  EXPECT_NE(style(1001), style(1001, Color{Rgb{}}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
