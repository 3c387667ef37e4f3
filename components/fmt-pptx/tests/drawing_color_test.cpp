#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/color_map.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using fmt_pptx::drawing::ColorMap;
using fmt_pptx::drawing::ColorMapGuard;
using fmt_pptx_testing::el;
using fmt_pptx_testing::lines;
using fmt_pptx_testing::written;
using xml_testing::cxml;
using xml_testing::xml_equal;

struct ReadCase {
  std::string_view fixture;  // the colour element
  std::optional<Color> color;
  std::vector<std::string> warnings;
};

TEST(DrawingColor, ReadsEachColourElement) {
  const ReadCase cases[] = {
      {"a:srgbClr{val=4472c4}", Rgb{0x44, 0x72, 0xC4}, {}},
      {"a:srgbClr{val=#FF4472C4}", Rgb{0x44, 0x72, 0xC4}, {}},
      {"a:srgbClr{val=zz0000}", std::nullopt, {}},
      {"a:srgbClr", std::nullopt, {}},
      // A modifier of a fixed colour is applied at once: the result is a plain rgb.
      {"a:srgbClr{val=FFFFFF}/a:lumMod{val=75000}", Rgb{0xBF, 0xBF, 0xBF}, {}},
      // An a:tint mixes with white in linear light, not in HSL lightness (that gave 8FAADC).
      {"a:srgbClr{val=4472C4}/a:tint{val=40000}", Rgb{0xCF, 0xD5, 0xEA}, {}},
      {"a:sysClr{val=windowText,lastClr=000000}", Rgb{}, {}},
      {"a:sysClr{val=windowText}", std::nullopt, {}},
      {"a:prstClr{val=darkGrey}", Rgb{0xA9, 0xA9, 0xA9}, {}},
      {"a:prstClr{val=DarkGrey}", Rgb{}, {"preset color DarkGrey read as black"}},
      {"a:prstClr{val=hotPink}/a:satMod{val=1}", Rgb{}, {"preset color hotPink read as black"}},
      {"a:prstClr", Rgb{}, {"preset color  read as black"}},
      {"a:scrgbClr{r=100000,g=0,b=50000}", Rgb{0xFF, 0x00, 0xBC}, {}},
      {"a:scrgbClr{r=200000,g=-5,b=x}", Rgb{0xFF, 0x00, 0x00}, {}},
      {"a:scrgbClr{r=300,g=0,b=0}", Rgb{0x0A, 0x00, 0x00}, {}},
      {"a:schemeClr{val=tx1}", ThemeColor{ThemeColorSlot::Dark1, 0}, {}},
      {"a:schemeClr{val=bg2}", ThemeColor{ThemeColorSlot::Light2, 0}, {}},
      {"a:schemeClr{val=accent6}", ThemeColor{ThemeColorSlot::Accent6, 0}, {}},
      {"a:schemeClr{val=phClr}", std::nullopt, {}},
      {"a:schemeClr", std::nullopt, {}},
      {"a:hslClr{hue=0,sat=0,lum=0}", std::nullopt, {"HSL colors (a:hslClr) dropped"}},
      {"a:solidFill", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fmt_pptx::warn::Warnings w;
    EXPECT_EQ(fmt_pptx::drawing::color_of(el(c.fixture), w), c.color);
    EXPECT_EQ(lines(w), c.warnings);
  }
}

TEST(DrawingColor, FoldsModifiersIntoOneTint) {
  struct Case {
    std::string_view mods;
    double tint;
    std::vector<std::string> warnings;
    bool white_mix = false;  // an a:tint's lightening mixes with white
  };
  const Case cases[] = {
      {"a:lumMod{val=60000},a:lumOff{val=40000}", 0.4, {}},
      {"a:lumMod{val=75000}", -0.25, {}},
      {"a:tint{val=40000}", 0.6, {}, true},
      {"a:tint{val=40000},a:shade{val=50000}", -0.5, {}},
      {"a:tint{val=100000}", 0, {}},
      {"a:lumMod{val=60000},a:lumOff{val=40000},a:tint{val=40000}", 0.4, {}},
      {"a:shade{val=50000}", -0.5, {}},
      {"a:shade{val=50000},a:shade{val=80000}", -0.2, {}},
      // Without lumOff a lumMod above 100 % falls through to the tint or shade.
      {"a:lumMod{val=120000},a:shade{val=90000}", -0.1, {}},
      {"a:lumOff{val=-10000},a:tint{val=90000}", 0.1, {}, true},
      {"a:lumMod{val=x}", 0, {}},
      {"a:lumOff{val=250000}", 1, {}},
      {"a:lumMod{val=33333.3}", -0.66667, {}},
      {"a:alpha{val=50000},a:satMod{val=120000},a:lumMod{val=50000}",
       -0.5,
       {"color transparency (a:alpha) dropped", "color modifier a:satMod dropped"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mods);
    fmt_pptx::warn::Warnings w;
    auto color = fmt_pptx::drawing::color_of(el("a:schemeClr{val=accent1}/(" + std::string(c.mods) + ")"), w);
    EXPECT_EQ(color, (Color{ThemeColor{ThemeColorSlot::Accent1, c.tint, c.white_mix}}));
    EXPECT_EQ(lines(w), c.warnings);
  }
}

TEST(DrawingColor, ReadColorTakesTheFirstColourChild) {
  fmt_pptx::warn::Warnings w;
  auto parent = el("a:solidFill/(a:extLst,a:srgbClr{val=zz},a:srgbClr{val=FF0000})");
  // The first colour child decides, even when it cannot be read.
  EXPECT_EQ(fmt_pptx::drawing::read_color(parent, w), std::nullopt);
  EXPECT_EQ(fmt_pptx::drawing::read_color(el("a:solidFill/a:extLst"), w), std::nullopt);
  EXPECT_EQ(fmt_pptx::drawing::read_color(el("a:solidFill/(a:extLst,a:srgbClr{val=FF0000})"), w),
            (Color{Rgb{0xFF, 0, 0}}));
  EXPECT_TRUE(lines(w).empty());
}

TEST(DrawingColor, ColourAndAlpha) {
  struct Case {
    std::string_view fixture;
    std::optional<fmt_pptx::drawing::ColorAlpha> result;
  };
  const Case cases[] = {
      {"p:x/a:srgbClr{val=FF0000}/a:alpha{val=50000}", fmt_pptx::drawing::ColorAlpha{Rgb{0xFF, 0, 0}, 0.5}},
      {"p:x/a:srgbClr{val=FF0000}/(a:alpha{val=20000},a:alpha{val=120000})",
       fmt_pptx::drawing::ColorAlpha{Rgb{0xFF, 0, 0}, 1}},
      {"p:x/a:schemeClr{val=accent2}/(a:alpha,a:lumMod{val=50000})",
       fmt_pptx::drawing::ColorAlpha{ThemeColor{ThemeColorSlot::Accent2, -0.5}, 1}},
      {"p:x/a:srgbClr{val=FF0000}", fmt_pptx::drawing::ColorAlpha{Rgb{0xFF, 0, 0}, 1}},
      {"p:x/a:schemeClr{val=phClr}/a:alpha{val=0}", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fmt_pptx::warn::Warnings w;
    EXPECT_EQ(fmt_pptx::drawing::color_and_alpha(el(c.fixture), w), c.result);
    EXPECT_TRUE(lines(w).empty());
  }
}

TEST(DrawingColor, Writes) {
  struct Case {
    Color color;
    double alpha;
    std::string_view xml;
  };
  const Case cases[] = {
      {core_model::color::AutoColor{}, 1, "a:schemeClr{val=tx1}"},
      {Rgb{0x0A, 0xBC, 0xFF}, 1, "a:srgbClr{val=0ABCFF}"},
      {ThemeColor{ThemeColorSlot::Accent1, 0.4}, 1,
       "a:schemeClr{val=accent1}/(a:lumMod{val=60000},a:lumOff{val=40000})"},
      {ThemeColor{ThemeColorSlot::Accent1, -0.25}, 1, "a:schemeClr{val=accent1}/a:lumMod{val=75000}"},
      {ThemeColor{ThemeColorSlot::Dark1, 0.8, true}, 1, "a:schemeClr{val=tx1}/a:tint{val=20000}"},
      {ThemeColor{ThemeColorSlot::Dark1, -0.25, true}, 1, "a:schemeClr{val=tx1}/a:lumMod{val=75000}"},
      {ThemeColor{ThemeColorSlot::Accent1, -3}, 1, "a:schemeClr{val=accent1}/a:lumMod{val=0}"},
      {ThemeColor{ThemeColorSlot::Dark1, 0}, 1, "a:schemeClr{val=tx1}"},
      {ThemeColor{ThemeColorSlot::Light1, std::nan("")}, 1, "a:schemeClr{val=bg1}"},
      {ThemeColor{ThemeColorSlot::Dark2, 0}, 1, "a:schemeClr{val=tx2}"},
      {ThemeColor{ThemeColorSlot::Light2, 0}, 1, "a:schemeClr{val=bg2}"},
      {ThemeColor{ThemeColorSlot::FollowedHyperlink, 0}, 1, "a:schemeClr{val=folHlink}"},
      {Rgb{}, 0.5, "a:srgbClr{val=000000}/a:alpha{val=50000}"},
      {ThemeColor{ThemeColorSlot::Hyperlink, 0.5}, -1,
       "a:schemeClr{val=hlink}/(a:lumMod{val=50000},a:lumOff{val=50000},a:alpha{val=0})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_TRUE(xml_equal(written([&](auto& out) { fmt_pptx::drawing::write_color_with_alpha(out, c.color, c.alpha); }),
                          cxml(c.xml)));
  }
}

TEST(DrawingColor, ThemeColoursRoundTripThroughTheirModifiers) {
  for (double tint : {0.4, -0.25, 0.12345, -0.99999, 1.0, -1.0}) {
    SCOPED_TRACE(tint);
    for (bool white_mix : {false, true}) {
      Color color = ThemeColor{ThemeColorSlot::Accent3, tint, white_mix && tint > 0};
      std::string xml = written([&](auto& out) { fmt_pptx::drawing::write_color_with_alpha(out, color, 1); });
      fmt_pptx::warn::Warnings w;
      auto parsed = xml::parse(xml, "/t.xml");
      ASSERT_TRUE(parsed);
      EXPECT_EQ(fmt_pptx::drawing::color_of(*parsed, w), color) << xml;
    }
  }
}

TEST(DrawingColorMap, MappedNamesFollowTheInstalledMap) {
  ColorMap swapped{ThemeColorSlot::Dark1, ThemeColorSlot::Light1, ThemeColorSlot::Accent1, ThemeColorSlot::Dark2};
  fmt_pptx::warn::Warnings w;
  {
    ColorMapGuard guard(swapped);
    EXPECT_EQ(fmt_pptx::drawing::color_of(el("a:schemeClr{val=tx1}"), w),
              (Color{ThemeColor{ThemeColorSlot::Light1, 0}}));
    EXPECT_EQ(fmt_pptx::drawing::color_of(el("a:schemeClr{val=dk1}"), w),
              (Color{ThemeColor{ThemeColorSlot::Dark1, 0}}));
    // Written back: tx1 is tested first, then bg1; a slot no mapped name plays keeps its own name.
    auto name = [](ThemeColorSlot slot) {
      return written([&](auto& out) { fmt_pptx::drawing::write_color_with_alpha(out, ThemeColor{slot, 0}, 1); });
    };
    EXPECT_TRUE(xml_equal(name(ThemeColorSlot::Light1), cxml("a:schemeClr{val=tx1}")));
    EXPECT_TRUE(xml_equal(name(ThemeColorSlot::Dark1), cxml("a:schemeClr{val=bg1}")));
    EXPECT_TRUE(xml_equal(name(ThemeColorSlot::Accent1), cxml("a:schemeClr{val=bg2}")));
    EXPECT_TRUE(xml_equal(name(ThemeColorSlot::Light2), cxml("a:schemeClr{val=lt2}")));
    // Another thread sees the default map.
    std::thread([&] { EXPECT_EQ(fmt_pptx::drawing::color_map(), ColorMap{}); }).join();
  }
  EXPECT_EQ(fmt_pptx::drawing::color_map(), ColorMap{});
  EXPECT_EQ(fmt_pptx::drawing::color_of(el("a:schemeClr{val=tx1}"), w), (Color{ThemeColor{ThemeColorSlot::Dark1, 0}}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
