#include "model_prisk/theme/style_line.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/theme/effect_style.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Rgb;
using model_prisk::shape::LineDash;
using model_prisk::theme::ColorBase;
using model_prisk::theme::ColorMod;
using model_prisk::theme::EffectStyle;
using model_prisk::theme::StyleColor;
using model_prisk::theme::StyleFill;
using model_prisk::theme::StyleLine;
using model_prisk::theme::StyleShadow;
using prisk_test::expect_reads;
using prisk_test::rewritten;
using K = model_prisk::theme::ColorModKind;

const StyleFill kNone{StyleFill::None{}};

StyleShadow shadow(std::vector<ColorMod> mods, double direction = 90) {
  return StyleShadow{50800, 25400, direction, StyleColor{ColorBase{Rgb{}}, std::move(mods)}};
}

constexpr const char* kEmberShadow =
    R"({"shadow":{"blur":50800,"distance":25400,"directionDeg":90.0,"color":{"base":{"kind":"rgb","value":"000000"},)"
    R"("mods":[{"kind":"alpha","value":55000}]}}})";

TEST(StyleLineJson, ReadingRules) {
  expect_reads<StyleLine>({
      {R"({"width":9525,"fill":{"kind":"none"}})", StyleLine{9525, kNone, LineDash::Solid}},
      {R"({"dash":"dot","fill":{"kind":"none"},"width":-1,"cap":"round"})", StyleLine{-1, kNone, LineDash::Dot}},
      {R"([12700,["none",null]])", StyleLine{12700, kNone, LineDash::Solid}},
      {R"([12700,{"kind":"none"},"dash"])", StyleLine{12700, kNone, LineDash::Dash}},
      {R"({"fill":{"kind":"none"}})", std::nullopt},
      {R"({"width":9525})", std::nullopt},
      {R"([9525])", std::nullopt},
      {R"([9525,{"kind":"none"},"solid",1])", std::nullopt},
      {R"({"width":9525.0,"fill":{"kind":"none"}})", std::nullopt},
      {R"({"width":1e4,"fill":{"kind":"none"}})", std::nullopt},
      {R"({"width":"9525","fill":{"kind":"none"}})", std::nullopt},
      {R"({"width":9525,"fill":{"kind":"none"},"dash":"dashDot"})", std::nullopt},
      {R"({"width":9525,"width":9525,"fill":{"kind":"none"}})", std::nullopt},
      {R"("solid")", std::nullopt},
  });
  EXPECT_EQ(rewritten<StyleLine>(R"({"width":9525,"fill":{"kind":"none"}})"),
            R"({"width":9525,"fill":{"kind":"none"},"dash":"solid"})");
}

TEST(EffectStyleJson, ReadingRules) {
  const StyleShadow alpha55 = shadow({{K::Alpha, 55000}});
  expect_reads<EffectStyle>({
      {"{}", EffectStyle{}},
      {R"({"shadow":null})", EffectStyle{}},
      {"[]", EffectStyle{}},
      {"[null]", EffectStyle{}},
      {R"({"shadow":{"color":{"base":{"kind":"rgb","value":"000000"},"mods":[{"kind":"alpha","value":55000}]},)"
       R"("directionDeg":90,"distance":25400,"blur":50800}})",
       EffectStyle{alpha55}},
      {R"([[50800,25400,90,{"base":{"kind":"rgb","value":"000000"},"mods":[["alpha",55000]]}]])", EffectStyle{alpha55}},
      {R"({"shadow":{"blur":50800,"distance":25400,"directionDeg":90}})", std::nullopt},
      {R"({"shadow":[50800,25400,90]})", std::nullopt},
      {R"({"shadow":[50800,25400,90,{"base":{"kind":"placeholder"}},1]})", std::nullopt},
      {R"({"shadow":{"blur":1.5,"distance":0,"directionDeg":0,"color":{"base":{"kind":"placeholder"}}}})",
       std::nullopt},
      {R"({"shadow":null,"shadow":null})", std::nullopt},
      {R"([null,null])", std::nullopt},
      {"true", std::nullopt},
  });
}

TEST(EffectStyleJson, WritesShadowInKeyOrderOrNothing) {
  EXPECT_EQ(json::to_text(EffectStyle{}), "{}");
  EXPECT_EQ(json::to_text(EffectStyle{shadow({{K::Alpha, 55000}})}), kEmberShadow);
  EXPECT_EQ(
      rewritten<EffectStyle>(R"({"shadow":{"color":{"base":{"kind":"rgb","value":"000000"},"mods":)"
                             R"([{"kind":"alpha","value":55000}]},"directionDeg":90,"distance":25400,"blur":50800}})"),
      kEmberShadow);
  const EffectStyle negative{StyleShadow{-1, -2, -90, StyleColor::placeholder()}};
  EXPECT_EQ(json::to_text(negative),
            R"({"shadow":{"blur":-1,"distance":-2,"directionDeg":-90.0,"color":{"base":{"kind":"placeholder"}}}})");
}

TEST(EffectStyle, Equality) {
  EXPECT_EQ(EffectStyle{}, EffectStyle{});
  EXPECT_NE(EffectStyle{}, EffectStyle{shadow({})});
  EXPECT_NE(EffectStyle{shadow({{K::Alpha, 1}, {K::LumMod, 2}})}, EffectStyle{shadow({{K::LumMod, 2}, {K::Alpha, 1}})});
  EXPECT_EQ(EffectStyle{shadow({}, 0.0)}, EffectStyle{shadow({}, -0.0)});
  const EffectStyle nan{shadow({}, std::nan(""))};
  EXPECT_NE(nan, nan);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
