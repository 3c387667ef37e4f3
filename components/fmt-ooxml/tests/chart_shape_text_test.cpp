// Colours, fills, outlines and text formats of chart parts, read and written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart_fixture.hpp"
#include "fmt_ooxml/chart/color.hpp"
#include "fmt_ooxml/chart/shape.hpp"
#include "fmt_ooxml/chart/text.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_ooxml::chart;
using namespace core_model::chart;
using chart_fixture::el;
using chart_fixture::written;
using core_model::color::Color;
using core_model::color::Rgb;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using xml_testing::cxml;
using xml_testing::xml_equal;

TEST(ChartColor, Read) {
  struct Case {
    const char* fill;
    std::optional<Color> expected;
  };
  const Case cases[] = {
      {"a:solidFill/a:schemeClr{val=accent1}/(a:lumMod{val=60000},a:lumOff{val=40000})",
       Color{ThemeColor{ThemeColorSlot::Accent1, 0.4}}},
      {"a:solidFill/(a:schemeClr{val=phClr},a:srgbClr{val=FF0000})", Color{Rgb{0xFF, 0, 0}}},
      {"a:solidFill/a:srgbClr{val=FF0000}/a:lumMod{val=75000}",
       Color{core_model::color::apply_tint(Rgb{0xFF, 0, 0}, -0.25)}},
      {"a:solidFill/a:schemeClr{val=dk1}/a:shade{val=50000}", Color{ThemeColor{ThemeColorSlot::Dark1, -0.5}}},
      // An a:tint is a mix with white (in linear light), not a raised lightness.
      {"a:solidFill/a:schemeClr{val=accent1}/a:tint{val=40000}", Color{ThemeColor{ThemeColorSlot::Accent1, 0.6, true}}},
      {"a:solidFill/a:srgbClr{val=4472C4}/a:tint{val=40000}", Color{Rgb{0xCF, 0xD5, 0xEA}}},
      {"a:solidFill/a:prstClr{val=chartreuse}", Color{Rgb{0, 0, 0}}},
      {"a:solidFill/(a:sysClr{val=windowText},a:prstClr{val=grey})", Color{Rgb{0x80, 0x80, 0x80}}},
      {"a:solidFill/(a:hslClr,a:schemeClr{val=nope})", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_color(el(c.fill)), c.expected) << c.fill;
}

TEST(ChartColor, WrittenAsItsModifiers) {
  struct Case {
    Color color;
    const char* xml;
  };
  const Case cases[] = {
      {ThemeColor{ThemeColorSlot::Accent1, 0.4}, "a:schemeClr{val=accent1}/(a:lumMod{val=60000},a:lumOff{val=40000})"},
      {ThemeColor{ThemeColorSlot::Light2, -0.25}, "a:schemeClr{val=bg2}/a:lumMod{val=75000}"},
      {ThemeColor{ThemeColorSlot::Accent1, 0.6, true}, "a:schemeClr{val=accent1}/a:tint{val=40000}"},
      {ThemeColor{ThemeColorSlot::FollowedHyperlink, 0}, "a:schemeClr{val=folHlink}"},
      {Rgb{0, 10, 255}, "a:srgbClr{val=000AFF}"},
      {core_model::color::AutoColor{}, "a:schemeClr{val=tx1}"},
  };
  for (const Case& c : cases) {
    std::string xml = written([&](auto& out) { write_color(out, c.color); });
    EXPECT_TRUE(xml_equal(xml, cxml(c.xml))) << c.xml;
    // What is written reads back as the same colour (the automatic colour as the text colour).
    if (!std::holds_alternative<core_model::color::AutoColor>(c.color)) {
      EXPECT_EQ(read_color(el("a:solidFill/" + std::string(c.xml))), c.color) << c.xml;
    }
  }
}

TEST(ChartShape, AreaFills) {
  std::vector<PictureRef> pictures;
  auto stops = read_shape(el("c:spPr/a:gradFill/(a:gsLst/(a:gs{pos=100000}/a:srgbClr{val=0000FF},"
                             "a:gs{pos=0}/a:srgbClr{val=FF0000},a:gs{pos=50000}/a:srgbClr{val=00FF00},"
                             "a:gs{pos=20000}),a:lin{ang=-5400000})"),
                          pictures, PictureSlot::PlotArea);
  ASSERT_TRUE(stops.fill);
  auto& g = std::get<AreaFill::Gradient>(*stops.fill);
  ASSERT_EQ(g.stops.size(), 3u);  // the stop without a colour is skipped
  EXPECT_EQ(g.stops[0], (GradientStop{0, Rgb{0xFF, 0, 0}}));
  EXPECT_EQ(g.stops[1].pos, 0.5);
  EXPECT_EQ(g.stops[2].pos, 1);
  EXPECT_EQ(g.angle, -90);
  EXPECT_FALSE(g.radial);

  // The first fill element decides, even when it yields nothing.
  EXPECT_FALSE(
      read_shape(el("c:spPr/(a:gradFill,a:solidFill/a:srgbClr{val=FF0000})"), pictures, PictureSlot::ChartArea).fill);

  auto pic = read_shape(el("c:spPr/(a:blipFill/(a:blip{r:embed=rId7},a:tile),a:effectLst/a:outerShdw)"), pictures,
                        PictureSlot::ChartArea);
  EXPECT_EQ(pic.fill, (AreaFill{AreaFill::Picture{{}, true}}));
  EXPECT_TRUE(pic.shadow);
  EXPECT_EQ(pictures, (std::vector<PictureRef>{{PictureSlot::ChartArea, "rId7"}}));

  ShapeFormat out_of_range{AreaFill{AreaFill::Gradient{{{1.5, Rgb{}}, {-1, Rgb{}}}, -90, false}}, std::nullopt, false};
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_shape(out, out_of_range, std::nullopt); }),
                        cxml("c:spPr/a:gradFill{rotWithShape=1}/(a:gsLst/(a:gs{pos=100000}/a:srgbClr{val=000000},"
                             "a:gs{pos=0}/a:srgbClr{val=000000}),a:lin{ang=16200000,scaled=1})")));
  // A picture without a relationship id or without bytes cannot be written as a picture.
  ShapeFormat picture{AreaFill{AreaFill::Picture{}}, std::nullopt, false};
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_shape(out, picture, "rId1"); }), cxml("c:spPr/a:noFill")));
}

TEST(ChartShape, Lines) {
  struct Case {
    const char* sp_pr;
    std::optional<LineFormat> line;
    std::optional<Fill> fill;
  };
  const Case cases[] = {
      {"c:spPr/(a:solidFill/a:srgbClr{val=FF0000},a:ln{w=-5}/(a:noFill,a:prstDash{val=sysDot}))",
       LineFormat{true, std::nullopt, std::nullopt, LineDash::SysDot}, Fill{Fill::Solid{Rgb{0xFF, 0, 0}}}},
      {"c:spPr/a:ln{w=12700}/(a:gradFill/a:gsLst/a:gs/a:srgbClr{val=00FF00},a:prstDash{val=wavy})",
       LineFormat{false, Rgb{0, 0xFF, 0}, 12700, std::nullopt}, std::nullopt},
      {"c:spPr/a:pattFill/a:fgClr/a:srgbClr{val=0000FF}", std::nullopt, Fill{Fill::Solid{Rgb{0, 0, 0xFF}}}},
      {"c:spPr/a:noFill", std::nullopt, Fill{Fill::None{}}},
  };
  for (const Case& c : cases) {
    SpParts parts = read_sp(el(c.sp_pr));
    EXPECT_EQ(parts.line, c.line) << c.sp_pr;
    EXPECT_EQ(parts.fill, c.fill) << c.sp_pr;
  }
  EXPECT_TRUE(
      xml_equal(written([](auto& out) { write_line(out, LineFormat{false, std::nullopt, -5, LineDash::Dash}); }),
                cxml("a:ln{w=0}/a:prstDash{val=dash}")));
  EXPECT_EQ(written([](auto& out) { write_line(out, LineFormat{}); }), "<a:ln></a:ln>");
}

TEST(ChartText, Read) {
  auto tf = read_text_format(
      el("c:txPr/(a:bodyPr{rot=-5400000},a:p/(a:pPr/a:defRPr{sz=1050,b=1}/(a:solidFill/a:srgbClr{val=FF0000},"
         "a:latin{typeface=+mn-lt}),a:r/a:rPr{b=0,i=yes}/a:latin{typeface=Arial}))"));
  ASSERT_TRUE(tf);
  EXPECT_EQ(tf->rotation, -90);
  EXPECT_EQ(tf->size, 10.5);
  EXPECT_EQ(tf->bold, false);  // the run overrides the paragraph default
  EXPECT_EQ(tf->italic, std::nullopt);
  EXPECT_EQ(tf->color, (Color{Rgb{0xFF, 0, 0}}));
  EXPECT_EQ(tf->font, "Arial");

  for (const char* unset : {"c:txPr/a:bodyPr{rot=-5400001}", "c:txPr/a:bodyPr{rot=0}",
                            "c:txPr/a:p/a:pPr/a:defRPr{sz=0}/a:latin{typeface=}"})
    EXPECT_EQ(read_text_format(el(unset)), std::nullopt) << unset;

  std::string text = rich_text(el("c:rich/(a:bodyPr,a:p/(a:r/a:t\"A\",a:br),a:p/(a:fld/a:t\"B\",a:r/a:t\"C\"))"));
  EXPECT_EQ(text, "A\n\nBC");
}

TEST(ChartText, Written) {
  TextFormat tf;
  tf.size = 0.5;
  tf.bold = true;
  tf.rotation = 120;
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_text_format(out, tf, Vertical::No); }),
                        cxml("c:txPr/(a:bodyPr{rot=5400000,vert=horz},a:lstStyle,"
                             "a:p/(a:pPr/a:defRPr{sz=100,b=1},a:endParaRPr{lang=en-US}))")));
  TextFormat colour_only;
  colour_only.color = Rgb{1, 2, 3};
  colour_only.size = 5000;
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_text_format(out, colour_only, Vertical::Yes); }),
                        cxml("c:txPr/(a:bodyPr{rot=-5400000,vert=horz},a:lstStyle,"
                             "a:p/(a:pPr/a:defRPr{sz=400000}/a:solidFill/a:srgbClr{val=010203},"
                             "a:endParaRPr{lang=en-US}))")));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
