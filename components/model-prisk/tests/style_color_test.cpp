#include "model_prisk/theme/style_color.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Rgb;
using core_model::color::ThemeColorSlot;
using model_prisk::theme::ColorBase;
using model_prisk::theme::ColorMod;
using model_prisk::theme::ColorModKind;
using model_prisk::theme::StyleColor;
using prisk_test::expect_reads;
using prisk_test::rewritten;
using K = ColorModKind;

StyleColor scheme(ThemeColorSlot slot, std::vector<ColorMod> mods = {}) {
  return StyleColor{ColorBase{slot}, std::move(mods)};
}

TEST(StyleColorJson, ReadingRules) {
  const StyleColor placeholder = StyleColor::placeholder();
  expect_reads<StyleColor>({
      {R"({"base":{"kind":"placeholder"}})", placeholder},
      {R"({"base":{"kind":"placeholder","value":null},"mods":[]})", placeholder},
      {R"({"base":["placeholder",null]})", placeholder},
      {R"([{"kind":"placeholder"}])", placeholder},
      {R"({"base":{"value":"accent1","kind":"scheme"}})", scheme(ThemeColorSlot::Accent1)},
      {R"({"base":{"kind":"rgb","value":"000000","note":1}})", StyleColor{ColorBase{Rgb{}}, {}}},
      {R"([{"kind":"scheme","value":"followedHyperlink"},[{"kind":"lumOff","value":-25000},["lumMod",75000]]])",
       scheme(ThemeColorSlot::FollowedHyperlink, {{K::LumOff, -25000}, {K::LumMod, 75000}})},
      {R"({"mods":[{"value":2147483647,"kind":"alpha"}],"base":{"kind":"placeholder"},"x":[1]})",
       StyleColor{ColorBase{}, {{K::Alpha, 2147483647}}}},
      // A scheme base needs its value; a placeholder takes none but null.
      {R"({"base":{"kind":"scheme"}})", std::nullopt},
      {R"({"base":{"kind":"placeholder","value":"accent1"}})", std::nullopt},
      {R"({"base":{"value":"accent1"}})", std::nullopt},
      {R"({"base":{"kind":"Scheme","value":"accent1"}})", std::nullopt},
      {R"({"base":{"kind":"scheme","value":"accent1","kind":"scheme"}})", std::nullopt},
      {R"({"base":"placeholder"})", std::nullopt},
      {R"({"base":["placeholder"]})", std::nullopt},
      {R"({"mods":[]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":null})", std::nullopt},
      {R"([{"kind":"placeholder"},[],1])", std::nullopt},
      // Modifier values are signed 32-bit integers, every kind needs one, names are exact.
      {R"({"base":{"kind":"placeholder"},"mods":[{"kind":"alpha","value":2147483648}]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":[{"kind":"alpha","value":-2147483649}]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":[{"kind":"tint","value":1.5}]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":[{"kind":"tint","value":"5"}]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":[{"kind":"tint"}]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":[{"value":5}]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":[{"kind":"LumMod","value":5}]})", std::nullopt},
      {R"({"base":{"kind":"placeholder"},"mods":[["lumMod"]]})", std::nullopt},
  });
}

TEST(StyleColorJson, WritesCanonicalForm) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"base":{"kind":"placeholder","value":null},"mods":[]})", R"({"base":{"kind":"placeholder"}})"},
      {R"({"mods":[["tint",95000],{"value":170000,"kind":"satMod"}],"base":["placeholder",null]})",
       R"({"base":{"kind":"placeholder"},"mods":[{"kind":"tint","value":95000},{"kind":"satMod","value":170000}]})"},
      {R"({"base":{"value":"accent2","kind":"scheme"}})", R"({"base":{"kind":"scheme","value":"accent2"}})"},
      {R"({"base":{"kind":"rgb","value":"#ff00aa"}})", R"({"base":{"kind":"rgb","value":"FF00AA"}})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<StyleColor>(in), out) << in;
}

TEST(StyleColor, ModifierOrderAndRepetitionsCount) {
  const std::array<ColorMod, 2> twice{{{K::LumMod, 75000}, {K::LumMod, 50000}}};
  const StyleColor c = StyleColor::placeholder(twice);
  ASSERT_EQ(c.mods.size(), 2u);
  EXPECT_EQ(c.mods[1], (ColorMod{K::LumMod, 50000}));
  const std::array<ColorMod, 2> swapped{twice[1], twice[0]};
  EXPECT_NE(c, StyleColor::placeholder(swapped));
  EXPECT_NE(StyleColor::placeholder(), scheme(ThemeColorSlot::Dark1));
  EXPECT_NE(scheme(ThemeColorSlot::Dark1), scheme(ThemeColorSlot::Light1));
  EXPECT_EQ(json::to_text(StyleColor::placeholder()), R"({"base":{"kind":"placeholder"}})");
}

TEST(ColorMod, FromOoxmlMapsTheEightNamesExactly) {
  const std::vector<std::pair<std::string, std::optional<ColorModKind>>> cases = {
      {"tint", K::Tint},        {"shade", K::Shade},      {"satMod", K::SatMod},    {"satOff", K::SatOff},
      {"lumMod", K::LumMod},    {"lumOff", K::LumOff},    {"hueMod", K::HueMod},    {"alpha", K::Alpha},
      {"SatMod", std::nullopt}, {"satmod", std::nullopt}, {"hueOff", std::nullopt}, {"alphaMod", std::nullopt},
      {"gamma", std::nullopt},  {"", std::nullopt},       {" tint", std::nullopt},
  };
  for (const auto& [name, kind] : cases) {
    auto mod = ColorMod::from_ooxml(name, -350000);
    ASSERT_EQ(mod.has_value(), kind.has_value()) << name;
    if (mod) {
      EXPECT_EQ(*mod, (ColorMod{*kind, -350000})) << name;
    }
  }
  EXPECT_EQ(ColorMod::from_ooxml("satMod", 350000), (ColorMod{K::SatMod, 350000}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
