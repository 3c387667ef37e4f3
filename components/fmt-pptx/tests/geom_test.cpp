#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/geom/geometry.hpp"
#include "fmt_pptx/geom/guides.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::ArcTo;
using core_model::geometry::Close;
using core_model::geometry::CubicTo;
using core_model::geometry::CustomPreset;
using core_model::geometry::GeomPath;
using core_model::geometry::LineTo;
using core_model::geometry::MoveTo;
using core_model::geometry::NamedPreset;
using core_model::geometry::QuadTo;
using fmt_pptx::geom::Geometry;
using fmt_pptx_testing::el;
using fmt_pptx_testing::lines;
using fmt_pptx_testing::written;
using xml_testing::cxml;
using xml_testing::xml_equal;

constexpr double kW = 914400, kH = 457200;

// The value of the guide "g" defined by one formula, for a shape of 914400 × 457200.
double eval(std::string_view fmla, fmt_pptx::warn::Warnings& w) {
  fmt_pptx::geom::Guides guides(kW, kH);
  auto list = el("a:gdLst/a:gd{name=g,fmla=\"" + std::string(fmla) + "\"}");
  guides.define(&list, w);
  return guides.val("g", w);
}

TEST(GeomGuides, Formulas) {
  struct Case {
    std::string_view fmla;
    double value;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"*/ w 1 2", 457200, {}},
      {"+- hc 0 ss", 0, {}},
      {"val ssd2", 228600, {}},
      {"val wd2.5", 365760, {}},
      {"val hd10", 45720, {}},
      {"val ls", 914400, {}},
      {"val 7cd8", 18900000, {}},
      {"val 1e3", 1000, {}},
      {"val -2.5E-1", -0.25, {}},
      {"pin 0 100 50", 50, {}},
      {"pin 10 5 50", 10, {}},
      {"pin 1 2 3", 2, {}},
      {"?: -1 5 7", 7, {}},
      {"?: 1 5 7", 5, {}},
      {"at2 1 1", 2700000, {}},
      {"abs -3", 3, {}},
      {"sqrt -4", 0, {}},
      {"mod 3 4 12", 13, {}},
      {"max 3 9", 9, {}},
      {"min 3 9", 3, {}},
      {"+/ 1 2 3", 1, {}},
      {"+/ 1 2 0", 0, {}},
      {"*/ 1 2", 0, {}},
      {"cos 10 5400000", 10 * std::cos(M_PI / 2), {}},
      {"sin 10 5400000", 10, {}},
      {"cat2 2 3 0", 2, {}},
      {"sat2 2 0 3", 2, {}},
      {"", 0, {}},
      {"val foo", 0, {"custom geometry guide foo unknown (read as 0)"}},
      {"val wdx", 0, {"custom geometry guide wdx unknown (read as 0)"}},
      {"nope bar 1",
       0,
       {"custom geometry guide bar unknown (read as 0)", "custom geometry formula nope unknown (read as 0)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fmla);
    fmt_pptx::warn::Warnings w;
    EXPECT_NEAR(eval(c.fmla, w), c.value, 1e-6);
    EXPECT_EQ(lines(w), c.warnings);
  }
}

TEST(GeomGuides, NumbersThatAreNotFinite) {
  fmt_pptx::warn::Warnings w;
  EXPECT_EQ(eval("val wd0", w), std::numeric_limits<double>::infinity());
  EXPECT_EQ(eval("val -INF", w), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(eval("val 1e999", w), std::numeric_limits<double>::infinity());
  EXPECT_EQ(eval("val 1e-999", w), 0);
  EXPECT_TRUE(std::isnan(eval("val NaN", w)));
  EXPECT_TRUE(lines(w).empty());
}

TEST(GeomGuides, NamesDefinedInTheFileWinAndLaterOnesReplace) {
  fmt_pptx::warn::Warnings w;
  fmt_pptx::geom::Guides guides(kW, kH);
  auto list =
      el("a:gdLst/(a:gd{name=w,fmla=\"val 5\"},a:gd{name=x,fmla=\"+- w 1 0\"},a:gd{name=x,fmla=\"*/ x 2 1\"},"
         "a:gd{fmla=\"val 99\"},a:gd{name=y})");
  guides.define(&list, w);
  EXPECT_EQ(guides.val("w", w), 5);
  EXPECT_EQ(guides.val("x", w), 12);
  EXPECT_EQ(guides.val("y", w), 0);
  EXPECT_TRUE(lines(w).empty());
}

Geometry geometry(std::string_view sp_pr, fmt_pptx::warn::Warnings& w) {
  auto e = el(sp_pr);
  return fmt_pptx::geom::read_geometry(&e, w, kW, kH);
}

TEST(GeomRead, Presets) {
  struct Case {
    std::string_view fixture;
    Geometry geometry;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"p:spPr/a:xfrm", {NamedPreset::Rect, {}}, {}},
      {"p:spPr/a:prstGeom", {NamedPreset::Rect, {}}, {}},
      {"p:spPr/a:prstGeom{prst=roundRect}/a:avLst/a:gd{name=adj,fmla=\"val 25000\"}",
       {NamedPreset::RoundRect, {{"adj", 25000}}},
       {}},
      {"p:spPr/a:prstGeom{prst=roundRect}/a:avLst/(a:gd{name=adj,fmla=\"val 1e4\"})",
       {NamedPreset::RoundRect, {{"adj", 10000}}},
       {}},
      {"p:spPr/a:prstGeom{prst=roundRect}/a:avLst/(a:gd{name=adj,fmla=\"val 2.5\"},a:gd{name=adj,fmla=\"val  "
       "7 \"})",
       {NamedPreset::RoundRect, {{"adj", 7}}},
       {}},
      {"p:spPr/a:prstGeom{prst=roundRect}/a:avLst/(a:gd{name=adj,fmla=\"*/ 1 2 3\"},a:gd{name=adj,fmla=\"val "
       "abc\"})",
       {NamedPreset::RoundRect, {}},
       {"adjust value adj of roundRect dropped (2x)"}},
      {"p:spPr/a:prstGeom{prst=rect}/a:avLst/a:gd{name=adj,fmla=\"val 1\"}",
       {NamedPreset::Rect, {}},
       {"adjust value adj of rect dropped"}},
      {"p:spPr/a:prstGeom{prst=lineInv}/a:avLst/a:gd{name=adj,fmla=\"val 1\"}",
       {NamedPreset::Rect, {}},
       {"preset geometry lineInv read as rectangle"}},
      {"p:spPr/a:prstGeom{prst=straightConnector1}", {NamedPreset::Line, {}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fmt_pptx::warn::Warnings w;
    EXPECT_EQ(geometry(c.fixture, w), c.geometry);
    EXPECT_EQ(lines(w), c.warnings);
  }
  fmt_pptx::warn::Warnings w;
  EXPECT_EQ(fmt_pptx::geom::read_geometry(nullptr, w, kW, kH), (Geometry{NamedPreset::Rect, {}}));
}

TEST(GeomRead, CustomGeometry) {
  struct Case {
    std::string_view paths;  // the children of a:pathLst
    std::vector<GeomPath> result;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"a:path{w=0,h=0}/(a:moveTo/a:pt{x=hc,y=0},a:lnTo/a:pt{x=r,y=b},a:close)",
       {{kW, kH, true, true, {MoveTo{kW / 2, 0}, LineTo{kW, kH}, Close{}}}},
       {}},
      {"a:path{w=21600}/a:moveTo/a:pt", {{kW, kH, true, true, {MoveTo{0, 0}}}}, {}},
      {"a:path{w=0,h=100,fill=none,stroke=false}", {{0, 100, false, false, {}}}, {}},
      {"a:path{w=10,h=10,fill=norm,stroke=true}", {{10, 10, true, true, {}}}, {}},
      // A path size that is not finite gives way to the shape's size.
      {"a:path{w=inf,h=10}", {{kW, kH, true, true, {}}}, {}},
      {"a:path{w=10,h=nan}", {{kW, kH, true, true, {}}}, {}},
      {"a:path/(a:arcTo{wR=wd2,hR=100,stAng=cd4,swAng=-5400000},a:arcTo)",
       {{kW, kH, true, true, {ArcTo{kW / 2, 100, 90, -90}, ArcTo{0, 0, 0, 0}}}},
       {}},
      {"a:path/(a:lnTo,a:quadBezTo/(a:pt{x=1,y=2},a:pt{x=3,y=4},a:pt{x=5,y=6}),a:cubicBezTo/"
       "(a:pt{x=1,y=2},a:pt{x=3,y=4}),"
       "a:quadBezTo/(a:pt{x=1,y=2},a:extLst,a:pt{x=3,y=4}),a:cubicBezTo/"
       "(a:pt{x=1,y=2},a:pt{x=3,y=4},a:pt{x=5,y=6}))",
       {{kW, kH, true, true, {QuadTo{1, 2, 3, 4}, CubicTo{1, 2, 3, 4, 5, 6}}}},
       {}},
      {"a:path/(a:hand,a:moveTo/a:pt{x=1,y=1})",
       {{kW, kH, true, true, {MoveTo{1, 1}}}},
       {"custom geometry command hand dropped"}},
      // Commands whose numbers are not all finite are dropped: the model holds finite numbers only.
      {"a:path/(a:moveTo/a:pt{x=wd0,y=0},a:lnTo/a:pt{x=1,y=nan},a:arcTo{wR=inf},a:lnTo/a:pt{x=2,y=2})",
       {{kW, kH, true, true, {LineTo{2, 2}}}},
       {"custom geometry command moveTo dropped", "custom geometry command lnTo dropped",
        "custom geometry command arcTo dropped"}},
      {"a:path/a:moveTo/a:pt{x=g,y=0},a:path",
       {{kW, kH, true, true, {MoveTo{457200, 0}}}, {kW, kH, true, true, {}}},
       {}},
      // Fractions are read as the whole numbers a save writes.
      {"a:path{w=100.4,h=50.5}/(a:moveTo/a:pt{x=99536.3,y=-0.5},a:lnTo/a:pt{x=f,y=0},"
       "a:arcTo{wR=2.5,hR=1,stAng=30000.4,swAng=-5400000.6})",
       {{100, 51, true, true, {MoveTo{99536, -1}, LineTo{3, 0}, ArcTo{3, 1, 30000.0 / 60000, -5400001.0 / 60000}}}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paths);
    fmt_pptx::warn::Warnings w;
    auto result = geometry(
        "p:spPr/a:custGeom/(a:gdLst/(a:gd{name=g,fmla=\"*/ w 1 2\"},a:gd{name=f,fmla=\"*/ 5 1 2\"}),a:pathLst/(" +
            std::string(c.paths) + "))",
        w);
    EXPECT_EQ(result, (Geometry{CustomPreset{c.result}, {}}));
    EXPECT_EQ(lines(w), c.warnings);
    // What was read is what a save writes: reading the written geometry gives it again.
    auto again = xml::parse(
        "<p:spPr>" + written([&](auto& out) { fmt_pptx::geom::write_geometry(out, result.preset, {}); }) + "</p:spPr>",
        "/t.xml");
    ASSERT_TRUE(again);
    fmt_pptx::warn::Warnings none;
    EXPECT_EQ(fmt_pptx::geom::read_geometry(&*again, none, kW, kH), result);
  }
}

TEST(GeomRead, CustomGeometryWithoutPathsIsARectangle) {
  fmt_pptx::warn::Warnings w;
  EXPECT_EQ(geometry("p:spPr/a:custGeom/(a:avLst,a:pathLst)", w), (Geometry{NamedPreset::Rect, {}}));
  EXPECT_EQ(lines(w), std::vector<std::string>{"custom geometry without paths read as rectangle"});
}

TEST(GeomWrite, PresetsAndCustomPaths) {
  struct Case {
    Geometry geometry;
    std::string_view xml;
  };
  const Case cases[] = {
      {{NamedPreset::Rect, {}}, "a:prstGeom{prst=rect}/a:avLst"},
      {{NamedPreset::RoundRect, {{"adj2", 5}, {"adj1", -7}}},
       "a:prstGeom{prst=roundRect}/a:avLst/(a:gd{name=adj1,fmla=\"val -7\"},a:gd{name=adj2,fmla=\"val 5\"})"},
      {{CustomPreset{{{21600.5,
                       -0.5,
                       false,
                       true,
                       {MoveTo{1.5, -1.5}, LineTo{2, 3}, ArcTo{10.4, 20.6, 90, -45.5}, QuadTo{1, 2, 3, 4},
                        CubicTo{1, 2, 3, 4, 5, std::nan("")}, Close{}}},
                      {1, 2, true, false, {}}}},
        {{"adj", 1}}},
       "a:custGeom/(a:avLst,a:gdLst,a:ahLst,a:cxnLst,a:rect{l=l,t=t,r=r,b=b},a:pathLst/("
       "a:path{w=21601,h=-1,fill=none}/(a:moveTo/a:pt{x=2,y=-2},a:lnTo/a:pt{x=2,y=3},"
       "a:arcTo{wR=10,hR=21,stAng=5400000,swAng=-2730000},a:quadBezTo/(a:pt{x=1,y=2},a:pt{x=3,y=4}),"
       "a:cubicBezTo/(a:pt{x=1,y=2},a:pt{x=3,y=4},a:pt{x=5,y=0}),a:close),"
       "a:path{w=1,h=2,stroke=0}))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_TRUE(xml_equal(
        written([&](auto& out) { fmt_pptx::geom::write_geometry(out, c.geometry.preset, c.geometry.adjusts); }),
        cxml(c.xml)));
  }
}

TEST(GeomWrite, CustomGeometryReadsBack) {
  Geometry g{CustomPreset{{{100, 200, false, true, {MoveTo{0, 0}, LineTo{100, 200}, ArcTo{5, 6, 45, 90}, Close{}}}}},
             {}};
  std::string xml = written([&](auto& out) { fmt_pptx::geom::write_geometry(out, g.preset, g.adjusts); });
  auto sp_pr = xml::parse("<p:spPr>" + xml + "</p:spPr>", "/t.xml");
  ASSERT_TRUE(sp_pr);
  fmt_pptx::warn::Warnings w;
  EXPECT_EQ(fmt_pptx::geom::read_geometry(&*sp_pr, w, kW, kH), g);
  EXPECT_TRUE(lines(w).empty());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
