/*
 * Checks how presentation theme XML becomes a theme model and how the model is written back. Most
 * inputs are in a compact element notation, which the fixture helpers turn into a part for
 * read_theme or a single element for style_fill and color_child. The later tests close the loop: a
 * model goes through theme_xml and read_theme again and must come back equal, apart from rounding
 * that is spelled out. The last test does the same with the themes found in a directory of real
 * documents, so it needs that directory beside the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drawing_fixture.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/theme/read_theme.hpp"
#include "fmt_pptx/theme/theme_xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

namespace mt = model_prisk::theme;
using core_model::color::Rgb;
using core_model::color::ThemeColorSlot;
using fmt_pptx_testing::el;
using model_prisk::shape::LineDash;
using xml_testing::part;

// A failed read is recorded as a non-fatal failure and a default Theme is returned, so the calling
// test runs on and may report follow-up mismatches. The error text in the log is the one to look
// at first.
mt::Theme read(std::string_view notation) {
  auto theme = fmt_pptx::theme::read_theme(part(notation), "/ppt/theme/theme1.xml");
  EXPECT_TRUE(theme) << (theme ? "" : theme.error().text());
  return theme ? *theme : mt::Theme{};
}

mt::StyleColor scheme(ThemeColorSlot slot, std::vector<mt::ColorMod> mods = {}) { return {slot, std::move(mods)}; }

// A theme without a:fmtScheme gets the built-in office formats, whereas an a:fmtScheme that is
// present but empty gives four empty lists. A reader that filled in defaults for the empty element
// would break the second check.
TEST(PptxTheme, FormatSchemePresenceDecides) {
  EXPECT_EQ(read("a:theme{name=T}/a:themeElements").format, mt::FormatScheme::office());
  EXPECT_EQ(read("a:theme/a:themeElements/a:fmtScheme").format, (mt::FormatScheme{"", {}, {}, {}, {}}));
  mt::Theme t = read(
      "a:theme{name=T}/a:themeElements/(a:clrScheme{name=C}/a:dk1/"
      "a:srgbClr{val=010203},a:fmtScheme{name=F})");
  EXPECT_EQ(t.name, "T");
  EXPECT_EQ(t.colors.name, "C");
  EXPECT_EQ(t.colors.at(ThemeColorSlot::Dark1), (Rgb{1, 2, 3}));
  EXPECT_EQ(t.format.name, "F");
}

TEST(PptxTheme, StyleFills) {
  struct Case {
    std::string_view fixture;
    // No value means that the element is not a fill at all, as with a:extLst. This differs from
    // NoStyleFill, which is an explicit a:noFill.
    std::optional<mt::StyleFill> fill;
  };
  // In a solid fill the first colour that can be read wins: val=zz is passed over and accent2
  // taken. If none can be read, the result is the placeholder colour, which also stands in for
  // pattern and picture fills. Gradient stops keep their document order, the stop at 50000 is
  // dropped because it has no colour, pos 100000 becomes 1, and ang 5400000 / 60000 gives 90
  // degrees. A focus rectangle of 50000 on all four sides equals no focus.
  const Case cases[] = {
      {"a:noFill", mt::StyleFill{mt::NoStyleFill{}}},
      {"a:solidFill/(a:srgbClr{val=zz},a:schemeClr{val=accent2})", mt::StyleFill{scheme(ThemeColorSlot::Accent2)}},
      {"a:solidFill/a:schemeClr{val=tx1}", mt::StyleFill{scheme(ThemeColorSlot::Dark1)}},
      {"a:solidFill/a:prstClr{val=hotPink}", mt::StyleFill{mt::StyleColor{Rgb{}, {}}}},
      {"a:solidFill/a:sysClr{val=window,lastClr=FFFFFF}", mt::StyleFill{mt::StyleColor{Rgb{0xFF, 0xFF, 0xFF}, {}}}},
      {"a:solidFill/(a:schemeClr{val=nope},a:hslClr)", mt::StyleFill{mt::StyleColor::placeholder()}},
      {"a:pattFill/a:fgClr/a:srgbClr{val=FF0000}", mt::StyleFill{mt::StyleColor::placeholder()}},
      {"a:blipFill", mt::StyleFill{mt::StyleColor::placeholder()}},
      {"a:extLst", std::nullopt},
      // Modifiers are stored as given; unknown names and values outside 32 bits are dropped.
      {"a:solidFill/a:schemeClr{val=phClr}/(a:tint{val=50000},a:alphaOff{val=1},a:satMod{val=3000000000},"
       "a:lumMod{val=-5},a:gamma,a:hueMod{val=x},a:alpha{val=2147483647})",
       mt::StyleFill{mt::StyleColor{
           mt::PlaceholderColor{},
           {{mt::ColorModKind::Tint, 50000}, {mt::ColorModKind::LumMod, -5}, {mt::ColorModKind::Alpha, 2147483647}}}}},
      {"a:gradFill{rotWithShape=true}/(a:gsLst/(a:gs{pos=100000}/a:schemeClr{val=phClr},a:gs{pos=50000},"
       "a:gs{pos=0}/a:srgbClr{val=000000}),a:lin{ang=5400000,scaled=1})",
       mt::StyleFill{mt::Gradient{{{1, mt::StyleColor::placeholder()}, {0, mt::StyleColor{Rgb{}, {}}}},
                                  90,
                                  mt::GradientShape::Linear,
                                  false}}},
      {"a:gradFill{rotWithShape=1}/(a:path{path=circle}/a:fillToRect{l=50000})",
       mt::StyleFill{mt::Gradient{{}, 0, mt::GradientShape::Circle, true, mt::GradientFocus{50000, 0, 0, 0}}}},
      // A focus in the corner is kept; the centre is what a gradient without focus stands for.
      {"a:gradFill/a:path{path=circle}/a:fillToRect{l=100000,t=100000}",
       mt::StyleFill{mt::Gradient{{}, 0, mt::GradientShape::Circle, false, mt::GradientFocus{100000, 100000, 0, 0}}}},
      {"a:gradFill/a:path{path=rect}/a:fillToRect{l=50000,t=50000,r=50000,b=50000}",
       mt::StyleFill{mt::Gradient{{}, 0, mt::GradientShape::Rect, false}}},
      {"a:gradFill/a:path", mt::StyleFill{mt::Gradient{{}, 0, mt::GradientShape::Shape, false}}},
      {"a:gradFill/a:path{path=rect}", mt::StyleFill{mt::Gradient{{}, 0, mt::GradientShape::Rect, false}}},
  };
  // The trace names the fixture, since a failed comparison alone would not tell which row it came
  // from.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    EXPECT_EQ(fmt_pptx::theme::style_fill(el(c.fixture)), c.fill);
  }
}

TEST(PptxTheme, LineAndEffectStyles) {
  // The input mixes valid entries with ones that are unreadable or out of place, to show which of
  // them still take up a position in the style lists.
  mt::Theme t = read(
      "a:theme/a:themeElements/a:fmtScheme/("
      "a:lnStyleLst/(a:ln{w=-6350}/(a:prstDash{val=dashDot}),a:ln{w=x}/(a:extLst,a:solidFill/"
      "a:schemeClr{val=phClr},"
      "a:noFill,a:prstDash{val=sysDot}),a:ln{w=9525}/a:prstDash{val=lgDash},a:extLst),"
      "a:effectStyleLst/(a:effectStyle/a:effectLst/a:glow{rad=1}/a:srgbClr{val=FF0000},"
      "a:effectStyle/a:effectLst/a:outerShdw{blurRad=57150,dist=19050,dir=5400000}/a:srgbClr{val=000000}/"
      "a:alpha{val=63000},"
      "a:effectStyle/a:scene3d/a:outerShdw{dist=1},a:effectStyle))");
  // Four children give three lines, because a:extLst is not a line. A negative width is kept on
  // reading, w=x becomes 0, and a line without a fill gets NoStyleFill. The second line takes its
  // solid fill because that comes before a:noFill. Dashes are reduced to a few kinds: dashDot
  // reads as Solid, sysDot as Dot and lgDash as Dash.
  EXPECT_EQ(t.format.line_styles,
            (std::vector<mt::StyleLine>{{-6350, mt::StyleFill{mt::NoStyleFill{}}, LineDash::Solid},
                                        {0, mt::StyleFill{mt::StyleColor::placeholder()}, LineDash::Dot},
                                        {9525, mt::StyleFill{mt::NoStyleFill{}}, LineDash::Dash}}));
  // Each a:effectStyle yields an entry even when no shadow is found, so the positions in the list
  // stay those of the document. The glow is not kept, and an a:outerShdw under a:scene3d does not
  // count because it is not in an a:effectLst. The direction 5400000 becomes 90 degrees.
  EXPECT_EQ(
      t.format.effect_styles,
      (std::vector<mt::EffectStyle>{
          {}, {mt::StyleShadow{57150, 19050, 90, mt::StyleColor{Rgb{}, {{mt::ColorModKind::Alpha, 63000}}}}}, {}, {}}));
  // A list that is missing from a present a:fmtScheme stays empty and is not filled from the
  // office formats.
  EXPECT_TRUE(t.format.fill_styles.empty());
  EXPECT_TRUE(t.format.bg_fill_styles.empty());
}

TEST(PptxTheme, TheColourMapPlaysNoPartInStyles) {
  // The guard is a named object, so it lives to the end of the test and covers both the read and
  // the write below. As a temporary it would be gone before the first check.
  fmt_pptx::drawing::ColorMapGuard guard(
      {ThemeColorSlot::Dark1, ThemeColorSlot::Light1, ThemeColorSlot::Dark2, ThemeColorSlot::Light2});
  // tx1 must give Dark1 whatever the active map says, since a theme's own styles are stored in
  // terms of theme slots.
  EXPECT_EQ(fmt_pptx::theme::color_child(el("a:solidFill/a:schemeClr{val=tx1}")), scheme(ThemeColorSlot::Dark1));
  mt::Theme theme;
  theme.format.fill_styles = {mt::StyleFill{scheme(ThemeColorSlot::Dark1)}};
  // Writing uses the slot name dk1, not the mapped name tx1, although both read back as Dark1.
  EXPECT_NE(fmt_pptx::theme::theme_xml(theme).find("<a:solidFill><a:schemeClr val=\"dk1\"/></a:solidFill>"),
            std::string::npos);
}

TEST(PptxTheme, WrittenThemeReadsBackEqualUpToRounding) {
  mt::Theme theme;
  // The ampersand and the quotes come back intact only if the writer escapes them in the
  // attribute.
  theme.name = "Round & \"trip\"";
  theme.colors.name = "Colours";
  theme.colors.colors[4] = {0x12, 0x34, 0x56};
  theme.fonts = {"Fonts", "Major", "Minor", "MajorEa", "", "MajorCs", "MinorCs"};
  mt::StyleColor modded{ThemeColorSlot::Accent6, {{mt::ColorModKind::SatMod, 105000}, {mt::ColorModKind::Shade, -1}}};
  // The values are picked to strain the number formats: a stop beyond 1, angles with more digits
  // than the file can hold, an angle on a path gradient, a negative width and a negative blur. The
  // stop at 1.5 must survive, so positions are not clamped to the range 0 to 1.
  theme.format = mt::FormatScheme{
      "Formats",
      {mt::StyleFill{mt::NoStyleFill{}}, mt::StyleFill{modded},
       mt::StyleFill{mt::Gradient{{{0.123456, mt::StyleColor::placeholder()}, {1.5, mt::StyleColor{Rgb{1, 2, 3}, {}}}},
                                  45.0000001,
                                  mt::GradientShape::Linear,
                                  true}},
       mt::StyleFill{mt::Gradient{{}, 30, mt::GradientShape::Rect, false}},
       mt::StyleFill{mt::Gradient{{}, 0, mt::GradientShape::Shape, false, mt::GradientFocus{100000, 100000, 0, 0}}}},
      {{-5, mt::StyleFill{modded}, LineDash::Dot}, {12700, mt::StyleFill{mt::NoStyleFill{}}, LineDash::Dash}},
      {{}, {mt::StyleShadow{-1, 38100, -33.3333333, mt::StyleColor::placeholder()}}},
      {mt::StyleFill{mt::Gradient{{{0.5, modded}}, 0, mt::GradientShape::Circle, false}}},
  };
  auto back = fmt_pptx::theme::read_theme(fmt_pptx::theme::theme_xml(theme), "/ppt/theme/theme1.xml");
  ASSERT_TRUE(back) << back.error().text();

  // The expectation starts as a full copy, and only the fields that the file format or the writer
  // changes are adjusted. A new lossy field therefore shows up as a failure until it is listed
  // here.
  mt::Theme expected = theme;
  auto& fmt = expected.format;
  // Positions are stored as whole 1/100000 units: 0.123456 becomes 12345.6, rounds to 12346 and
  // reads back as 0.12346.
  std::get<mt::Gradient>(fmt.fill_styles[2]).stops[0].pos = 0.12346;
  // Angles are stored as whole 1/60000 degrees, so 45.0000001 becomes 2700000 and reads back as
  // exactly 45.
  std::get<mt::Gradient>(fmt.fill_styles[2]).angle_deg = 45;
  std::get<mt::Gradient>(fmt.fill_styles[3]).angle_deg = 0;  // a path gradient has no angle
  // The negative width comes back as 0, even though the reader keeps a negative width it finds in
  // a file. The negative blur below also becomes 0.
  fmt.line_styles[0].width = 0;
  fmt.effect_styles[1].shadow->blur = 0;
  // -33.3333333 times 60000 rounds to -2000000. The angle stays negative and is not wrapped into
  // the range 0 to 360.
  fmt.effect_styles[1].shadow->direction_deg = -2000000.0 / 60000;
  EXPECT_EQ(*back, expected);
}

TEST(PptxTheme, WritesTheSchemaOrder) {
  mt::Theme theme;
  // With empty format lists the four style list elements must still be written, each without
  // children and in the order shown below. The colours and fonts are those of a default Theme.
  theme.format = mt::FormatScheme{"F", {}, {}, {}, {}};
  std::string xml = fmt_pptx::theme::theme_xml(theme);
  EXPECT_TRUE(xml.starts_with(xml::kDeclaration));
  // The declaration is checked as literal text above and cut off here, because the notation
  // describes only the root element.
  EXPECT_TRUE(xml_testing::xml_equal(
      xml.substr(xml::kDeclaration.size()),
      xml_testing::cxml(
          "a:theme{xmlns:a=http://schemas.openxmlformats.org/drawingml/2006/main,name=Office}/("
          "a:themeElements/("
          "a:clrScheme{name=Office}/(a:dk1/a:srgbClr{val=000000},a:lt1/a:srgbClr{val=FFFFFF},a:dk2/"
          "a:srgbClr{val=44546A},"
          "a:lt2/a:srgbClr{val=E7E6E6},a:accent1/a:srgbClr{val=4472C4},a:accent2/a:srgbClr{val=ED7D31},"
          "a:accent3/a:srgbClr{val=A5A5A5},a:accent4/a:srgbClr{val=FFC000},a:accent5/a:srgbClr{val=5B9BD5},"
          "a:accent6/a:srgbClr{val=70AD47},a:hlink/a:srgbClr{val=0563C1},a:folHlink/a:srgbClr{val=954F72}),"
          "a:fontScheme{name=Office}/("
          "a:majorFont/(a:latin{typeface=Calibri Light},a:ea{typeface=\"\"},a:cs{typeface=\"\"}),"
          "a:minorFont/(a:latin{typeface=Calibri},a:ea{typeface=\"\"},a:cs{typeface=\"\"})),"
          "a:fmtScheme{name=F}/(a:fillStyleLst,a:lnStyleLst,a:effectStyleLst,a:bgFillStyleLst)),"
          "a:objectDefaults,a:extraClrSchemeLst)")));
}

TEST(PptxTheme, TheDefaultThemeRoundTrips) {
  // No rounding allowance is made here, so the default values must all be exactly expressible in
  // the file's integer units.
  auto back = fmt_pptx::theme::read_theme(fmt_pptx::theme::theme_xml(mt::Theme{}), "/t.xml");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, mt::Theme{});
}

TEST(PptxTheme, OnlyUnreadableXmlFails) {
  // The closing tag does not match. Bad values and missing elements are tolerated by the reader,
  // but XML that is not well-formed is an error, and its message must name the part.
  auto bad = fmt_pptx::theme::read_theme("<a:theme></a:other>", "/ppt/theme/theme3.xml");
  ASSERT_FALSE(bad);
  EXPECT_TRUE(bad.error().text().starts_with("xml error in /ppt/theme/theme3.xml: ")) << bad.error().text();
}

// Binary mode matters because a .pptx is a zip archive, and newline translation would damage it on
// some platforms. A file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PptxTheme, EveryThemePartOfTheCorpusReads) {
  std::filesystem::path dir = PRISK_SOURCE_DIR "/../shared/corpus/pptx";
  // This check is fatal because the directory_iterator below would throw on a missing directory.
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::size_t themes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".pptx") continue;
    auto package = fmt_ooxml::package::Package::open(read_file(entry.path()));
    ASSERT_TRUE(package) << entry.path();
    for (const auto& [name, p] : package->parts()) {
      // Themes are found by content type and not by part name, so it does not matter where a
      // package keeps them. Theme override parts end differently and are left out.
      if (!p.content_type.ends_with("theme+xml")) continue;
      SCOPED_TRACE(entry.path().filename().string() + name.text());
      ++themes;
      auto theme = fmt_pptx::theme::read_theme(p.data, name.text());
      ASSERT_TRUE(theme) << theme.error().text();
      // What is read is written and read back the same, up to rounding that the corpus does not need.
      auto again = fmt_pptx::theme::read_theme(fmt_pptx::theme::theme_xml(*theme), name.text());
      ASSERT_TRUE(again);
      EXPECT_EQ(again->colors, theme->colors);
      EXPECT_EQ(again->fonts, theme->fonts);
      // Colours and fonts must match in full, while the fills are compared only by number.
      EXPECT_EQ(again->format.fill_styles.size(), theme->format.fill_styles.size());
    }
  }
  // Without this check an empty directory, or a filter that matches nothing, would let the test
  // pass without reading a theme.
  EXPECT_GT(themes, 0u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
