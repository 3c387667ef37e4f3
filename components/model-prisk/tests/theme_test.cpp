#include "model_prisk/theme/theme.hpp"

#include <gtest/gtest.h>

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
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using model_prisk::theme::FormatScheme;
using model_prisk::theme::Theme;
using prisk_test::expect_reads;

const std::string kColors = json::to_text(core_model::color::ColorScheme{});
const std::string kFonts = json::to_text(core_model::font::FontScheme{});
const std::string kOffice = json::to_text(FormatScheme::office());

Theme named(std::string name) {
  Theme t;
  t.name = std::move(name);
  return t;
}

TEST(ThemeJson, FormatMayBeMissingButNotNull) {
  const std::string body = R"("colors":)" + kColors + R"(,"fonts":)" + kFonts;
  expect_reads<Theme>({
      {R"({"name":"Mine",)" + body + "}", named("Mine")},
      {R"({"fonts":)" + kFonts + R"(,"version":3,"colors":)" + kColors + R"(,"name":"Mine"})", named("Mine")},
      {R"(["Mine",)" + kColors + "," + kFonts + "]", named("Mine")},
      {R"(["",)" + kColors + "," + kFonts + "," + kOffice + "]", named("")},
      {R"({"name":"Mine",)" + body + R"(,"format":null})", std::nullopt},
      {R"({"name":"Mine","colors":)" + kColors + "}", std::nullopt},
      {R"({"name":"Mine",)" + body + R"(,"name":"Again"})", std::nullopt},
      {R"({"name":"Mine",)" + body + R"(,"format":{"name":"Office"}})", std::nullopt},
      {R"(["Mine",)" + kColors + "]", std::nullopt},
      {R"(["Mine",)" + kColors + "," + kFonts + "," + kOffice + ",1]", std::nullopt},
      {R"("Office")", std::nullopt},
  });

  auto read = json::from_text<Theme>(R"({"name":"Mine",)" + body + R"(,"version":3})");
  ASSERT_TRUE(read.has_value()) << read.error().text();
  EXPECT_EQ(json::to_text(*read),
            R"({"name":"Mine","colors":)" + kColors + R"(,"fonts":)" + kFonts + R"(,"format":)" + kOffice + "}");
}

TEST(ThemeJson, ReportsTheFirstMissingKey) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{}", "missing field `name`"},
      {R"({"fonts":)" + kFonts + "}", "missing field `name`"},
      {R"({"name":"x","fonts":)" + kFonts + "}", "missing field `colors`"},
      {R"({"name":"x","colors":)" + kColors + "}", "missing field `fonts`"},
  };
  for (const auto& [text, message] : cases) {
    auto r = json::from_text<Theme>(text);
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error().message(), message) << text;
  }
}

TEST(Theme, DefaultIsOffice) {
  const Theme t;
  EXPECT_EQ(t.format, FormatScheme::office());
  const std::string text = json::to_text(t);
  EXPECT_TRUE(text.starts_with(R"({"name":"Office","colors":{"name":"Office","colors":["000000","FFFFFF","44546A",)"))
      << text;
  auto back = json::from_text<Theme>(text);
  ASSERT_TRUE(back.has_value()) << back.error().text();
  EXPECT_EQ(*back, t);
}

TEST(Theme, FromCoreKeepsNameColoursAndFontsAndAddsTheDefaultScheme) {
  core_model::theme::Theme core;
  core.name = "Imported";
  core.colors.name = "Imported colours";
  core.colors.colors[4] = Rgb{1, 2, 3};
  core.fonts.major_latin = "Georgia";
  const Theme t = Theme::from_core(core);
  EXPECT_EQ(t.name, "Imported");
  EXPECT_EQ(t.colors, core.colors);
  EXPECT_EQ(t.fonts, core.fonts);
  EXPECT_EQ(t.format, FormatScheme::office());
  EXPECT_EQ(Theme::from_core(core_model::theme::Theme{}), Theme{});
}

TEST(Theme, ResolveUsesDarkOneForAutomatic) {
  Theme t;
  EXPECT_EQ(t.resolve(Color{AutoColor{}}), (Rgb{0, 0, 0}));
  EXPECT_EQ(t.resolve(Color{Rgb{10, 20, 30}}), (Rgb{10, 20, 30}));
  EXPECT_EQ(t.resolve(Color{ThemeColor{ThemeColorSlot::Accent1, 0}}), (Rgb{0x44, 0x72, 0xC4}));
  EXPECT_EQ(t.resolve(Color{ThemeColor{ThemeColorSlot::Accent1, 1}}), (Rgb{255, 255, 255}));
  t.colors.colors[0] = Rgb{0x12, 0x34, 0x56};
  EXPECT_EQ(t.resolve(Color{AutoColor{}}), (Rgb{0x12, 0x34, 0x56}));
  EXPECT_EQ(t.resolve(Color{Rgb{10, 20, 30}}), (Rgb{10, 20, 30}));
}

TEST(Theme, EqualityReachesIntoTheFormatScheme) {
  Theme changed;
  auto& bg = changed.format.bg_fill_styles[1];
  std::get<model_prisk::theme::StyleColor>(bg).mods[1].value = 170001;
  EXPECT_NE(changed, Theme{});
  EXPECT_NE(named(""), Theme{});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
