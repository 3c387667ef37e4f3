#include "model_prisk/themes/builtin_theme.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model_prisk/themes/builtin_theme_parts.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using model_prisk::theme::BgStyleRef;
using model_prisk::theme::ColorMod;
using model_prisk::theme::Gradient;
using model_prisk::theme::StyleFill;
using model_prisk::theme::Theme;
using model_prisk::themes::builtin_theme;
using model_prisk::themes::builtin_themes;
using model_prisk::themes::BuiltinTheme;
using K = model_prisk::theme::ColorModKind;

model_prisk::theme::Background style(std::uint32_t index, ThemeColorSlot slot) {
  return model_prisk::theme::Background{BgStyleRef{index, Color{ThemeColor{slot, 0}}}};
}

std::vector<ColorMod> stop_mods(const StyleFill& fill, std::size_t stop) {
  const auto* g = std::get_if<Gradient>(&fill);
  if (g == nullptr || stop >= g->stops.size()) return {};
  return g->stops[stop].color.mods;
}

BuiltinTheme entry(std::string_view key) {
  auto e = builtin_theme(key);
  return e ? *e : BuiltinTheme{};
}

TEST(BuiltinThemes, ListsTheEightInCatalogueOrder) {
  const std::vector<BuiltinTheme> all = builtin_themes();
  std::vector<std::string> ids;
  for (const BuiltinTheme& e : all) {
    ids.push_back(e.id);
    EXPECT_EQ(builtin_theme(e.id), e) << e.id;
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"office", "harbor", "meadow", "ember", "basalt", "orchard", "lagoon",
                                           "sandstone"}));
}

TEST(BuiltinThemes, KeysAreExact) {
  for (std::string_view key : {"Office", "", " office", "office ", "harbour", "EMBER"})
    EXPECT_FALSE(builtin_theme(key).has_value()) << '"' << key << '"';
}

TEST(BuiltinThemes, OfficeIsTheDefaultTheme) {
  const BuiltinTheme office = entry("office");
  EXPECT_EQ(office.theme, Theme{});
  EXPECT_EQ(office.background, style(1001, ThemeColorSlot::Light1));
}

TEST(BuiltinThemes, EmberIsBuiltFromItsRow) {
  const BuiltinTheme ember = entry("ember");
  const Theme& t = ember.theme;
  EXPECT_EQ(t.name, "Ember");
  EXPECT_EQ(t.colors.name, "Ember");
  EXPECT_EQ(t.fonts.name, "Ember");
  EXPECT_EQ(t.format.name, "Ember");
  EXPECT_EQ(t.fonts.major_latin, "Franklin Gothic Medium");
  EXPECT_EQ(t.fonts.minor_latin, "Franklin Gothic Book");
  EXPECT_EQ(
      t.fonts.major_east_asian + t.fonts.minor_east_asian + t.fonts.major_complex_script + t.fonts.minor_complex_script,
      "");
  EXPECT_EQ(t.colors.at(ThemeColorSlot::Accent1), (Rgb{0xC2, 0x46, 0x2B}));
  EXPECT_EQ(t.colors.at(ThemeColorSlot::FollowedHyperlink), (Rgb{0x8E, 0x5A, 0x9A}));
  ASSERT_EQ(t.format.line_styles.size(), 3u);
  EXPECT_EQ(t.format.line_styles[0].width, 12700);
  EXPECT_EQ(t.format.line_styles[1].width, 19050);
  EXPECT_EQ(t.format.line_styles[2].width, 31750);
  ASSERT_EQ(t.format.fill_styles.size(), 3u);
  EXPECT_EQ(stop_mods(t.format.fill_styles[1], 0), (std::vector<ColorMod>{{K::Tint, 45000}, {K::SatMod, 105000}}));
  EXPECT_EQ(stop_mods(t.format.fill_styles[1], 1), (std::vector<ColorMod>{{K::Tint, 72500}, {K::SatMod, 100000}}));
  EXPECT_EQ(stop_mods(t.format.fill_styles[2], 1), (std::vector<ColorMod>{{K::Shade, 65000}, {K::SatMod, 115000}}));
  ASSERT_EQ(t.format.bg_fill_styles.size(), 3u);
  EXPECT_EQ(json::to_text(t.format.bg_fill_styles[1]),
            R"({"kind":"solid","value":{"base":{"kind":"placeholder"},"mods":[{"kind":"tint","value":45000},)"
            R"({"kind":"satMod","value":120000}]}})");
  EXPECT_EQ(stop_mods(t.format.bg_fill_styles[2], 0), (std::vector<ColorMod>{{K::Tint, 63333}}));
  EXPECT_EQ(stop_mods(t.format.bg_fill_styles[2], 1), (std::vector<ColorMod>{{K::Shade, 82500}, {K::SatMod, 110000}}));
  ASSERT_EQ(t.format.effect_styles.size(), 3u);
  EXPECT_EQ(
      json::to_text(t.format.effect_styles[2]),
      R"({"shadow":{"blur":50800,"distance":25400,"directionDeg":90.0,"color":{"base":{"kind":"rgb","value":"000000"},)"
      R"("mods":[{"kind":"alpha","value":55000}]}}})");
  EXPECT_EQ(ember.background, style(1003, ThemeColorSlot::Light2));
}

// T2 = T + (100000 − T) / 2, T3 = T + (100000 − T) / 3, S2 = S + (100000 − S) / 2, truncated.
TEST(BuiltinThemes, DerivedValuesOfEveryGeneratedEntry) {
  struct Derived {
    std::string key;
    std::int32_t t2, t3, s2;
    std::uint32_t bg_index;
    ThemeColorSlot bg_slot;
  };
  const std::vector<Derived> table = {
      {"harbor", 80000, 73333, 87500, 1001, ThemeColorSlot::Light1},
      {"meadow", 75000, 66666, 90000, 1002, ThemeColorSlot::Light2},
      {"ember", 72500, 63333, 82500, 1003, ThemeColorSlot::Light2},
      {"basalt", 85000, 80000, 85000, 1001, ThemeColorSlot::Light1},
      {"orchard", 77500, 70000, 86000, 1002, ThemeColorSlot::Light2},
      {"lagoon", 70000, 60000, 89000, 1003, ThemeColorSlot::Light1},
      {"sandstone", 82500, 76666, 84000, 1003, ThemeColorSlot::Light2},
  };
  for (const Derived& d : table) {
    const BuiltinTheme e = entry(d.key);
    const auto& f = e.theme.format;
    ASSERT_EQ(f.fill_styles.size(), 3u) << d.key;
    ASSERT_EQ(f.bg_fill_styles.size(), 3u) << d.key;
    ASSERT_EQ(f.effect_styles.size(), 3u) << d.key;
    EXPECT_EQ(stop_mods(f.fill_styles[1], 1).at(0), (ColorMod{K::Tint, d.t2})) << d.key;
    EXPECT_EQ(stop_mods(f.bg_fill_styles[2], 0).at(0), (ColorMod{K::Tint, d.t3})) << d.key;
    EXPECT_EQ(stop_mods(f.bg_fill_styles[2], 1).at(0), (ColorMod{K::Shade, d.s2})) << d.key;
    EXPECT_EQ(json::to_text(f.effect_styles[0]), "{}") << d.key;
    EXPECT_EQ(json::to_text(f.effect_styles[1]), "{}") << d.key;
    EXPECT_EQ(e.background, style(d.bg_index, d.bg_slot)) << d.key;
    EXPECT_NE(f, model_prisk::theme::FormatScheme::office()) << d.key;
  }
  const Theme basalt = entry("basalt").theme;
  EXPECT_EQ(basalt.fonts.major_latin, "Century Gothic");
  EXPECT_EQ(basalt.fonts.minor_latin, "Century Gothic");
  EXPECT_EQ(entry("lagoon").theme.colors.at(ThemeColorSlot::Accent1), (Rgb{0x00, 0xA6, 0xA6}));
  EXPECT_EQ(entry("sandstone").theme.colors.at(ThemeColorSlot::FollowedHyperlink), (Rgb{0x8C, 0x6E, 0x54}));
}

TEST(BuiltinThemes, JsonOfAnEntry) {
  const std::string text = json::to_text(entry("harbor"));
  EXPECT_TRUE(text.starts_with(R"({"id":"harbor","theme":{"name":"Harbor",)")) << text;
  EXPECT_TRUE(text.ends_with(
      R"("background":{"kind":"style","value":{"index":1001,"color":{"kind":"theme","value":{"slot":"light1","tint":0.0}}}}})"))
      << text;
  auto back = json::from_text<Theme>(json::to_text(entry("harbor").theme));
  ASSERT_TRUE(back.has_value()) << back.error().text();
  EXPECT_EQ(*back, entry("harbor").theme);
}

TEST(BuiltinThemeParts, HexReadsLikeTheColourParserAndFallsBackToBlack) {
  EXPECT_EQ(model_prisk::themes::hex("2E6F9E"), (Rgb{0x2E, 0x6F, 0x9E}));
  EXPECT_EQ(model_prisk::themes::hex("#ff7f50"), (Rgb{0xFF, 0x7F, 0x50}));
  EXPECT_EQ(model_prisk::themes::hex("zz"), (Rgb{0, 0, 0}));
  EXPECT_EQ(model_prisk::themes::hex(""), (Rgb{0, 0, 0}));
}

TEST(BuiltinThemeParts, SchemeDerivesWithoutOverflow) {
  const auto s = model_prisk::themes::scheme("x", INT32_MIN, INT32_MAX, {1, 2, 3}, 0);
  // (100000 - INT32_MIN) / 2 taken in 64 bits: INT32_MIN + 1073791824.
  EXPECT_EQ(stop_mods(s.fill_styles[1], 1).at(0), (ColorMod{K::Tint, -1073691824}));
  EXPECT_EQ(stop_mods(s.bg_fill_styles[2], 1).at(0), (ColorMod{K::Shade, 1073791824}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
