#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Rgb;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using fmt_pptx::drawing::Arrows;
using fmt_pptx::drawing::Fill;
using fmt_pptx::drawing::Line;
using fmt_pptx_testing::el;
using fmt_pptx_testing::lines;
using fmt_pptx_testing::written;
using model_prisk::connector::ArrowEnd;
using model_prisk::connector::ArrowKind;
using model_prisk::connector::ArrowSize;
using model_prisk::shape::LineCompound;
using model_prisk::shape::LineDash;
using model_prisk::shape::NoFill;
using xml_testing::cxml;
using xml_testing::xml_equal;

const Fill kNone{NoFill{}};

TEST(DrawingFill, FirstFillChildDecides) {
  struct Case {
    std::string_view fixture;
    std::optional<Fill> fill;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"p:spPr/(a:xfrm,a:prstGeom{prst=rect},a:ln)", std::nullopt, {}},
      {"p:spPr/(a:xfrm,a:noFill,a:solidFill/a:srgbClr{val=FF0000})", kNone, {}},
      {"p:spPr/a:solidFill/a:srgbClr{val=FF0000}", Fill{Rgb{0xFF, 0, 0}}, {}},
      {"p:spPr/a:solidFill", kNone, {}},
      {"p:spPr/a:gradFill/a:gsLst/(a:gs{pos=0}/a:schemeClr{val=accent2},a:gs{pos=100000}/"
       "a:srgbClr{val=FFFFFF})",
       Fill{ThemeColor{ThemeColorSlot::Accent2, 0}},
       {"gradient fill read as its first color"}},
      {"p:spPr/a:gradFill/a:lin{ang=0}", kNone, {"gradient fill without color stops read as no fill"}},
      {"p:spPr/a:gradFill/(a:gsLst,a:lin{ang=0})", kNone, {"gradient fill without color stops read as no fill"}},
      {"p:spPr/a:pattFill{prst=pct5}/(a:bgClr/a:srgbClr{val=FFFFFF},a:fgClr/a:srgbClr{val=00FF00})",
       Fill{Rgb{0, 0xFF, 0}},
       {"pattern fill read as its foreground color"}},
      {"p:spPr/a:pattFill", kNone, {"pattern fill read as its foreground color"}},
      {"p:spPr/a:blipFill/a:blip{r:embed=rId2}", kNone, {"picture fill of a shape dropped"}},
      {"p:spPr/a:grpFill", kNone, {"group fill (a:grpFill) dropped"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fmt_pptx::warn::Warnings w;
    EXPECT_EQ(fmt_pptx::drawing::read_fill(el(c.fixture), w), c.fill);
    EXPECT_EQ(lines(w), c.warnings);
  }
}

TEST(DrawingLine, ReadsOverTheInheritedLine) {
  const Line inherited{Fill{Rgb{1, 2, 3}}, 25400, LineDash::Dot, LineCompound::Triple};
  struct Case {
    std::string_view fixture;  // empty: no a:ln
    bool inherit;
    Line line;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"", false, Line{kNone, 12700, LineDash::Solid, LineCompound::Single}, {}},
      {"", true, inherited, {}},
      {"a:ln{w=-5}", false, Line{kNone, 0, LineDash::Solid, LineCompound::Single}, {}},
      {"a:ln{w=x}", true, inherited, {}},
      {"a:ln{w=38100}", true, Line{inherited.fill, 38100, LineDash::Dot, LineCompound::Triple}, {}},
      {"a:ln/a:noFill", true, Line{kNone, 25400, LineDash::Dot, LineCompound::Triple}, {}},
      {"a:ln/a:prstDash{val=sysDash}", true, Line{inherited.fill, 25400, LineDash::Dash, LineCompound::Triple}, {}},
      {"a:ln/a:prstDash{val=sysDot}", false, Line{kNone, 12700, LineDash::Dot, LineCompound::Single}, {}},
      {"a:ln/a:prstDash", true, Line{inherited.fill, 25400, LineDash::Solid, LineCompound::Triple}, {}},
      {"a:ln/a:prstDash{val=lgDashDot}",
       false,
       Line{kNone, 12700, LineDash::Dash, LineCompound::Single},
       {"line dash lgDashDot read as dashed"}},
      {"a:ln/a:custDash/a:ds{d=1,sp=1}",
       false,
       Line{kNone, 12700, LineDash::Dash, LineCompound::Single},
       {"custom line dash read as dashed"}},
      {"a:ln{cmpd=thinThick}", false, Line{kNone, 12700, LineDash::Solid, LineCompound::ThinThick}, {}},
      {"a:ln{cmpd=quad}",
       true,
       Line{inherited.fill, 25400, LineDash::Dot, LineCompound::Single},
       {"line compound type quad read as single"}},
      {"a:ln/a:gradFill/a:gs/a:srgbClr{val=0000FF}",
       true,
       Line{Fill{Rgb{0, 0, 0xFF}}, 25400, LineDash::Dot, LineCompound::Triple},
       {"gradient fill read as its first color"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fmt_pptx::warn::Warnings w;
    std::optional<xml::El> ln;
    if (!c.fixture.empty()) ln = el(c.fixture);
    EXPECT_EQ(fmt_pptx::drawing::read_line(ln ? &*ln : nullptr, c.inherit ? std::optional{inherited} : std::nullopt, w),
              c.line);
    EXPECT_EQ(lines(w), c.warnings);
  }
}

TEST(DrawingLine, ReadsArrowheads) {
  struct Case {
    std::string_view fixture;
    Arrows arrows;
    std::vector<std::string> warnings;
  };
  const ArrowEnd none{};
  const Case cases[] = {
      {"a:ln", {none, none}, {}},
      {"a:ln/a:headEnd{type=arrow,w=lg}", {{ArrowKind::Arrow, ArrowSize::Large, ArrowSize::Medium}, none}, {}},
      {"a:ln/(a:tailEnd{type=oval,w=sm,len=lg},a:headEnd)",
       {none, {ArrowKind::Oval, ArrowSize::Small, ArrowSize::Large}},
       {}},
      {"a:ln/(a:headEnd{type=bar,len=big},a:tailEnd{type=Triangle})",
       {{ArrowKind::Triangle, ArrowSize::Medium, ArrowSize::Medium},
        {ArrowKind::Triangle, ArrowSize::Medium, ArrowSize::Medium}},
       {"arrowhead bar read as a triangle", "arrowhead Triangle read as a triangle"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fmt_pptx::warn::Warnings w;
    auto ln = el(c.fixture);
    EXPECT_EQ(fmt_pptx::drawing::read_arrows(&ln, w), c.arrows);
    EXPECT_EQ(lines(w), c.warnings);
  }
  fmt_pptx::warn::Warnings w;
  EXPECT_EQ(fmt_pptx::drawing::read_arrows(nullptr, w), (Arrows{none, none}));
}

TEST(DrawingLine, Writes) {
  struct Case {
    Line line;
    ArrowEnd head, tail;
    std::string_view xml;
  };
  const Case cases[] = {
      {Line{Fill{Rgb{0xFF, 0, 0}}, 12700, LineDash::Solid, LineCompound::Single},
       {},
       {},
       "a:ln{w=12700}/(a:solidFill/a:srgbClr{val=FF0000},a:prstDash{val=solid})"},
      {Line{kNone, -4, LineDash::Dot, LineCompound::Double},
       {},
       {},
       "a:ln{w=0,cmpd=dbl}/(a:noFill,a:prstDash{val=sysDot})"},
      {Line{kNone, 9525, LineDash::Dash, LineCompound::ThickThin},
       {ArrowKind::Arrow, ArrowSize::Large, ArrowSize::Medium},
       {ArrowKind::Stealth, ArrowSize::Small, ArrowSize::Large},
       "a:ln{w=9525,cmpd=thickThin}/(a:noFill,a:prstDash{val=dash},a:headEnd{type=arrow,w=lg},"
       "a:tailEnd{type=stealth,w=sm,len=lg})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_TRUE(xml_equal(
        written([&](auto& out) { fmt_pptx::drawing::write_line_with_ends(out, "a:ln", c.line, c.head, c.tail); }),
        cxml(c.xml)));
  }
}

TEST(DrawingLine, ADotLineComesBackAsSysDot) {
  fmt_pptx::warn::Warnings w;
  auto ln = el("a:ln/a:prstDash{val=dot}");
  Line line = fmt_pptx::drawing::read_line(&ln, std::nullopt, w);
  EXPECT_TRUE(xml_equal(written([&](auto& out) { fmt_pptx::drawing::write_line_with_ends(out, "a:ln", line, {}, {}); }),
                        cxml("a:ln{w=12700}/(a:noFill,a:prstDash{val=sysDot})")));
}

TEST(DrawingXfrm, Reads) {
  using fmt_pptx::drawing::Xfrm;
  constexpr std::int64_t max = fmt_pptx::drawing::kMaxCoordinate, min = fmt_pptx::drawing::kMinCoordinate;
  const std::vector<std::string> clamped{"out-of-range shape positions and sizes brought within range"};
  struct Case {
    std::string_view fixture;
    Xfrm xfrm;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"a:xfrm", Xfrm{}, {}},
      {"a:xfrm{rot=-5400000,flipH=1,flipV=on}/(a:off{x=-10,y=20},a:ext{cx=300,cy=x})",
       Xfrm{-10, 20, 300, 0, -5400000, true, true, std::nullopt, std::nullopt},
       {}},
      {"a:xfrm{flipH=yes}/(a:chOff,a:chExt{cx=5,cy=6})",
       Xfrm{0, 0, 0, 0, 0, false, false, std::pair{0, 0}, std::pair{5, 6}},
       {}},
      // Past 64 bits (2^63 and beyond) and past what a file may hold: the nearest bound, said once.
      {"a:xfrm/(a:off{x=9223372036854775808,y=-99999999999999999999999},a:ext{cx=27273042316901,cy=4})",
       Xfrm{max, min, max, 4, 0, false, false, std::nullopt, std::nullopt}, clamped},
      {"a:xfrm/(a:off{x=27273042316900,y=-27273042329600},a:ext{cx=1,cy=2})",
       Xfrm{max, min, 1, 2, 0, false, false, std::nullopt, std::nullopt},
       {}},
      {"a:xfrm/(a:off,a:ext,a:chOff{x=-9223372036854775808,y=0},a:chExt{cx=+9223372036854775807,cy=1})",
       Xfrm{0, 0, 0, 0, 0, false, false, std::pair{min, 0}, std::pair{max, 1}}, clamped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fmt_pptx::warn::Warnings w;
    EXPECT_EQ(fmt_pptx::drawing::read_xfrm(el(c.fixture), w), c.xfrm);
    EXPECT_EQ(lines(w), c.warnings);
  }
}

TEST(DrawingXfrm, Writes) {
  using fmt_pptx::drawing::XfrmOf;
  using model_prisk::shape::Transform;
  struct Case {
    Transform t;
    XfrmOf of;
    std::string_view xml;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 360, false, false}, XfrmOf::Shape, "a:xfrm/(a:off{x=1,y=2},a:ext{cx=3,cy=4})"},
      {{0, 0, 3, 4, 450, true, false}, XfrmOf::Shape, "a:xfrm{rot=5400000,flipH=1}/(a:off{x=0,y=0},a:ext{cx=3,cy=4})"},
      {{0, 0, 3, 4, -90, false, true}, XfrmOf::Shape, "a:xfrm{rot=16200000,flipV=1}/(a:off{x=0,y=0},a:ext{cx=3,cy=4})"},
      {{0, 0, 3, 4, 0.0000083, false, false}, XfrmOf::Shape, "a:xfrm/(a:off{x=0,y=0},a:ext{cx=3,cy=4})"},
      {{0, 0, 3, 4, -720.5, false, false}, XfrmOf::Shape, "a:xfrm{rot=21570000}/(a:off{x=0,y=0},a:ext{cx=3,cy=4})"},
      {{0, 0, 3, 4, std::numeric_limits<double>::infinity(), false, false},
       XfrmOf::Shape,
       "a:xfrm/(a:off{x=0,y=0},a:ext{cx=3,cy=4})"},
      {{-7, 8, -3, 4, 0, false, false}, XfrmOf::Shape, "a:xfrm/(a:off{x=-7,y=8},a:ext{cx=0,cy=4})"},
      {{100, 200, 3000, 4000, 0, false, false},
       XfrmOf::Group,
       "a:xfrm/(a:off{x=100,y=200},a:ext{cx=3000,cy=4000},a:chOff{x=0,y=0},a:chExt{cx=3000,cy=4000})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_TRUE(xml_equal(written([&](auto& out) { fmt_pptx::drawing::write_xfrm(out, c.t, c.of); }), cxml(c.xml)));
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
