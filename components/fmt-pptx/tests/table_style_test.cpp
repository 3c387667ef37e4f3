// The table-style part: custom styles read with references made explicit, and the part written
// with the default style and every style a table uses, on any design.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/read/table_style_part.hpp"
#include "fmt_pptx/tablestyle/read_table_styles.hpp"
#include "fmt_pptx/tablestyle/table_styles_xml.hpp"
#include "fmt_pptx/tablestyle/used_ids.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using fmt_pptx::tablestyle::read_table_styles;
using fmt_pptx_testing::el;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::table::TableStyleDef;

constexpr const char* kDefault = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";

struct StylesRead {
  std::vector<TableStyleDef> styles;
  std::vector<std::string> warnings;
};

StylesRead read(const std::string& notation) {
  fmt_pptx::warn::Warnings w;
  auto styles = read_table_styles(el(notation), w);
  return {std::move(styles), fmt_pptx_testing::lines(w)};
}

// One custom style holding the given children.
std::string custom(const std::string& children) {
  return "a:tblStyleLst/a:tblStyle{styleId=\"{C0FFEE00-0000-0000-0000-000000000001}\",styleName=Mine}/(" + children +
         ")";
}

TEST(TableStyleRead, OnlyCustomStylesAreRead) {
  auto r = read(std::string("a:tblStyleLst{def=\"") + kDefault + "\"}/(a:tblStyle{styleId=\"" + kDefault +
                "\",styleName=Builtin}/a:wholeTbl,a:tblStyle{styleId=\"{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}\"},"
                "a:tblStyle{styleName=NoId},a:extLst,a:tblStyle{styleId=\"{ABC}\"}/a:wholeTbl/a:tcTxStyle{b=on})");
  ASSERT_EQ(r.styles.size(), 1u);
  EXPECT_EQ(r.styles[0].id, "{ABC}");
  EXPECT_EQ(r.styles[0].name, "");
  EXPECT_EQ(r.styles[0].whole.bold, true);
  EXPECT_TRUE(r.warnings.empty());
}

TEST(TableStyleRead, PartsAndTheirWarnings) {
  auto r = read(
      custom("a:firstRow/a:tcTxStyle{b=on,i=off}/(a:fontRef{idx=minor}/a:prstClr{val=black},a:srgbClr{val=112233}),"
             "a:extLst,a:band1H/a:tcStyle/(a:tcBdr/(a:tl2br/a:ln,a:tr2bl,a:top/a:ln{w=9525}/a:noFill),a:cell3D),"
             "a:firstRow/a:tcTxStyle{b=def,i=on},"
             "a:lastCol/a:tcStyle/(a:fill/a:noFill,a:fillRef{idx=1}/a:srgbClr{val=FF0000}),"
             "a:lastRow/a:tcStyle/a:fillRef{idx=1}/a:srgbClr{val=00FF00},"
             "a:band2V/a:tcStyle/a:fillRef{idx=1}"));
  ASSERT_EQ(r.styles.size(), 1u);
  const auto& s = r.styles[0];
  EXPECT_EQ(s.name, "Mine");
  // The second firstRow replaces the first whole.
  EXPECT_EQ(s.first_row.bold, std::nullopt);
  EXPECT_EQ(s.first_row.italic, true);
  EXPECT_EQ(s.first_row.text_color, std::nullopt);
  EXPECT_EQ(s.band1_h.top, (Line{Fill::None{}, 9525}));
  EXPECT_EQ(s.last_col.fill, std::optional<Fill>{Fill::None{}});
  EXPECT_EQ(s.last_row.fill, (std::optional<Fill>{Fill{Color{core_model::color::Rgb{0, 255, 0}}}}));
  EXPECT_EQ(s.band2_v.fill, std::nullopt);
  EXPECT_EQ(r.warnings,
            (std::vector<std::string>{"table style part extLst dropped", "diagonal table style borders dropped (2x)",
                                      "3-D table style effects dropped"}));

  auto colored = read(custom("a:wholeTbl/a:tcTxStyle/(a:font,a:schemeClr{val=accent2})"));
  EXPECT_EQ(colored.styles[0].whole.text_color, (Color{ThemeColor{ThemeColorSlot::Accent2, 0}}));
}

TEST(TableStyleRead, LineReferences) {
  struct Case {
    std::string ln_ref;
    std::optional<Line> line;
  };
  const Fill accent1{Color{ThemeColor{ThemeColorSlot::Accent1, 0}}};
  auto solid = [&](std::int64_t width) { return Line{accent1, width}; };
  const std::vector<Case> cases{
      {"a:lnRef{idx=2}/a:schemeClr{val=accent1}", solid(12700)},
      {"a:lnRef{idx=7}/a:schemeClr{val=accent1}", solid(19050)},
      {"a:lnRef{idx=+3}/a:schemeClr{val=accent1}", solid(19050)},
      {"a:lnRef{idx=0}/a:schemeClr{val=accent1}", solid(6350)},
      {"a:lnRef{idx=x}/a:schemeClr{val=accent1}", solid(6350)},
      {"a:lnRef{idx=-2}/a:schemeClr{val=accent1}", solid(6350)},
      {"a:lnRef{idx=18446744073709551616}/a:schemeClr{val=accent1}", solid(6350)},
      {"a:lnRef{idx=18446744073709551615}/a:schemeClr{val=accent1}", solid(19050)},
      {"a:lnRef/a:schemeClr{val=accent1}", solid(6350)},
      {"a:lnRef{idx=2}", std::nullopt},
      {"a:ln{w=25400}/(a:solidFill/a:schemeClr{val=accent1},a:prstDash{val=dash},a:round)",
       Line{accent1, 25400, model_prisk::shape::LineDash::Dash}},
      {"a:ln/a:prstDash{val=sysDot}", Line{Fill::None{}, 12700, model_prisk::shape::LineDash::Dot}},
  };
  for (const auto& c : cases) {
    auto r = read(custom("a:wholeTbl/a:tcStyle/a:tcBdr/(a:insideV/" + c.ln_ref + ")"));
    ASSERT_EQ(r.styles.size(), 1u) << c.ln_ref;
    EXPECT_EQ(r.styles[0].whole.inside_v, c.line) << c.ln_ref;
  }
}

TEST(TableStyleRead, Background) {
  struct Case {
    std::string tbl_bg;
    std::optional<Fill> background;
  };
  auto theme = [](double tint) { return Fill{Color{ThemeColor{ThemeColorSlot::Accent1, tint}}}; };
  const std::vector<Case> cases{
      {"a:tblBg/a:fillRef{idx=2}/a:schemeClr{val=accent1}", theme(0.27)},
      {"a:tblBg/a:fillRef{idx=1}/a:schemeClr{val=accent1}", theme(0)},
      {"a:tblBg/a:fillRef{idx=02}/a:schemeClr{val=accent1}", theme(0)},
      {"a:tblBg/a:fillRef{idx=2}/a:srgbClr{val=00FF00}", Fill{Color{core_model::color::Rgb{0, 255, 0}}}},
      {"a:tblBg/a:fillRef{idx=2}", std::nullopt},
      {"a:tblBg/a:solidFill/a:srgbClr{val=0000FF}", Fill{Color{core_model::color::Rgb{0, 0, 255}}}},
      {"a:tblBg/a:noFill", Fill{Fill::None{}}},
      {"a:tblBg", std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = read(custom(c.tbl_bg));
    ASSERT_EQ(r.styles.size(), 1u) << c.tbl_bg;
    EXPECT_EQ(r.styles[0].background, c.background) << c.tbl_bg;
  }
  // A lighter tint of the reference stays as the colour gives it.
  auto tinted = read(custom("a:tblBg/a:fillRef{idx=2}/a:schemeClr{val=accent1}/a:lumMod{val=50000}"));
  ASSERT_TRUE(tinted.styles[0].background);
  EXPECT_NE(tinted.styles[0].background, theme(0.27));
}

model_prisk::shape::Shape table_shape(std::optional<std::string> style_id) {
  auto shape = model_prisk::shape::Shape::table(1, 1, {0, 0, 100, 100});
  std::get<model_prisk::table::Table>(shape.kind).style_id = std::move(style_id);
  return shape;
}

std::vector<std::string> written_ids(const model_prisk::presentation::Presentation& p,
                                     std::optional<std::string_view> default_id = std::nullopt,
                                     std::string_view expected_default = kDefault) {
  auto bytes = fmt_pptx::tablestyle::table_styles_xml(p, default_id);
  auto root = xml::parse(bytes, "/ppt/tableStyles.xml");
  EXPECT_TRUE(root);
  if (!root) return {};
  EXPECT_EQ(root->attr("def"), expected_default);
  std::vector<std::string> ids;
  for (const auto* style : root->elements()) ids.emplace_back(style->attr("styleId").value_or("?"));
  return ids;
}

TEST(TableStyleWrite, WhichStylesAreWritten) {
  auto base = model_prisk::presentation::Presentation::empty(9144000, 6858000);
  base.slides.emplace_back();
  base.table_styles.push_back(TableStyleDef::create("{C0FFEE00-0000-0000-0000-000000000001}", "Mine"));
  base.table_styles.push_back(TableStyleDef::create("{UNUSED}", "Not used"));
  const std::string medium1 = "{793D81CF-94F2-401A-BA57-92F5A7B2D0C5}";  // a built-in style
  const std::string mine = "{C0FFEE00-0000-0000-0000-000000000001}";
  struct Case {
    const char* what;
    std::function<void(model_prisk::presentation::Presentation&)> change;
    std::vector<std::string> ids;
  };
  // The presentation's own styles are all written in their order, used or not; built-in styles
  // only when a table uses them, after them.
  const std::vector<Case> cases{
      {"no table uses a style", [](auto&) {}, {kDefault, mine, "{UNUSED}"}},
      {"the default id in both cases, once and first",
       [&](auto& p) {
         p.slides[0].shapes = {table_shape(medium1), table_shape("{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}"),
                               table_shape(kDefault), table_shape(std::nullopt)};
       },
       {kDefault, mine, "{UNUSED}", medium1}},
      {"an id that names no style",
       [](auto& p) { p.slides[0].shapes = {table_shape("{NOWHERE}")}; },
       {kDefault, mine, "{UNUSED}"}},
      {"a custom style, found without regard to case, in a group on a layout, written once in its place",
       [](auto& p) {
         p.table_styles = {p.table_styles[1], p.table_styles[0]};
         p.layouts[0].shapes = {
             model_prisk::shape::Shape::group({table_shape("{c0ffee00-0000-0000-0000-000000000001}")})};
       },
       {kDefault, "{UNUSED}", mine}},
      {"a custom style used only on an extra design",
       [&](auto& p) {
         model_prisk::design::Design extra;
         extra.id = 7;
         extra.layouts.emplace_back();
         extra.layouts[0].shapes = {table_shape(mine)};
         p.designs.push_back(std::move(extra));
       },
       {kDefault, mine, "{UNUSED}"}},
      {"on the master",
       [&](auto& p) { p.master.shapes = {table_shape(medium1)}; },
       {kDefault, mine, "{UNUSED}", medium1}},
  };
  for (const auto& c : cases) {
    auto p = base;
    c.change(p);
    EXPECT_EQ(written_ids(p), c.ids) << c.what;
  }

  // The file's default stays while a style of its id is there; a custom default keeps its place.
  struct Default {
    std::optional<std::string_view> kept;
    std::string_view written;
    std::vector<std::string> ids;
  };
  const Default defaults[] = {
      {"{UNUSED}", "{UNUSED}", {mine, "{UNUSED}"}},
      {"{c0ffee00-0000-0000-0000-000000000001}", mine, {mine, "{UNUSED}"}},
      {medium1, medium1, {medium1, mine, "{UNUSED}"}},
      {"{NOWHERE}", kDefault, {kDefault, mine, "{UNUSED}"}},
      {std::nullopt, kDefault, {kDefault, mine, "{UNUSED}"}},
  };
  for (const auto& d : defaults)
    EXPECT_EQ(written_ids(base, d.kept, d.written), d.ids) << d.kept.value_or("no default");
}

TEST(TableStyleWrite, ExactFormOfAStyle) {
  auto p = model_prisk::presentation::Presentation::empty(9144000, 6858000);
  p.slides.emplace_back();
  p.slides[0].shapes = {table_shape("{MINE}")};
  auto style = TableStyleDef::create("{MINE}", "Mine & yours");
  style.background = Fill{Color{ThemeColor{ThemeColorSlot::Accent1, 0}}};
  style.first_row.bold = true;
  style.first_row.italic = false;
  style.first_row.text_color = Color{core_model::color::Rgb{255, 255, 255}};
  style.first_row.fill = Fill::None{};
  style.band1_h.bottom = Line{Fill{Color{core_model::color::Rgb{0, 0, 0}}}, 12700};
  style.band1_h.inside_h = Line{Fill::None{}, 6350};
  p.table_styles.push_back(style);
  auto bytes = fmt_pptx::tablestyle::table_styles_xml(p);
  ASSERT_TRUE(bytes.starts_with(xml::kDeclaration));
  std::string body = bytes.substr(xml::kDeclaration.size());
  // Only the custom style is compared; the default style's definition comes first.
  auto start = body.find("<a:tblStyle styleId=\"{MINE}\"");
  ASSERT_NE(start, std::string::npos);
  auto end = body.find("</a:tblStyle>", start);
  EXPECT_TRUE(xml_testing::xml_equal(
      body.substr(start, end + 13 - start),
      xml_testing::cxml(
          "a:tblStyle{styleId=\"{MINE}\",styleName=\"Mine & yours\"}/(a:tblBg/a:solidFill/a:schemeClr{val=accent1},"
          "a:wholeTbl/a:tcStyle,"
          "a:band1H/a:tcStyle/a:tcBdr/(a:bottom/a:ln{w=12700}/(a:solidFill/"
          "a:srgbClr{val=000000},a:prstDash{val=solid}),"
          "a:insideH/a:ln{w=6350}/(a:noFill,a:prstDash{val=solid})),"
          "a:firstRow/(a:tcTxStyle{b=on,i=off}/(a:fontRef{idx=minor}/a:prstClr{val=black},a:srgbClr{val=FFFFFF}),"
          "a:tcStyle/a:fill/a:noFill))")));
  EXPECT_EQ(body.find("<a:tblStyle "), body.find(std::string("<a:tblStyle styleId=\"") + kDefault));

  // What is written reads back as the same style.
  auto root = xml::parse(bytes, "/ppt/tableStyles.xml");
  ASSERT_TRUE(root);
  fmt_pptx::warn::Warnings w;
  auto again = read_table_styles(*root, w);
  EXPECT_TRUE(fmt_pptx_testing::lines(w).empty());
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], style);
}

// A style's a:tint is a mix with white and is written as one: a lightness in its place shows
// another colour on a saturated scheme colour (a pale grey band on a navy dark 1 turned bright blue).
TEST(TableStyleWrite, TintsStayTheMixTheStyleHad) {
  auto r = read(custom("a:wholeTbl/a:tcStyle/a:fill/a:solidFill/a:schemeClr{val=dk1}/a:tint{val=20000}"));
  ASSERT_EQ(r.styles.size(), 1u);
  const Fill mixed = Color{ThemeColor{ThemeColorSlot::Dark1, 0.8, true}};
  EXPECT_EQ(r.styles[0].whole.fill, mixed);
  core_model::color::ColorScheme navy;
  navy.colors[0] = core_model::color::Rgb{0x1F, 0x38, 0x64};
  EXPECT_EQ(std::get<Color>(*r.styles[0].whole.fill).resolve(navy, {}).to_hex(), "E7E8EA");

  auto p = model_prisk::presentation::Presentation::empty(9144000, 6858000);
  p.slides.emplace_back();
  p.slides[0].shapes = {table_shape(r.styles[0].id)};
  p.table_styles = r.styles;
  const auto bytes = fmt_pptx::tablestyle::table_styles_xml(p);
  EXPECT_NE(bytes.find("<a:schemeClr val=\"tx1\"><a:tint val=\"20000\"/></a:schemeClr>"), std::string::npos);
  auto root = xml::parse(bytes, "/ppt/tableStyles.xml");
  ASSERT_TRUE(root);
  fmt_pptx::warn::Warnings w;
  EXPECT_EQ(read_table_styles(*root, w), r.styles);
}

TEST(TableStylePart, FoundThroughThePresentation) {
  using fmt_ooxml::part_name::PartName;
  const auto pres = *PartName::create("/ppt/presentation.xml");
  const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles";
  const std::string part = xml_testing::part(
      std::string("a:tblStyleLst{def=\" {X} \"}/a:tblStyle{styleId=\"{MINE}\"}/a:wholeTbl/a:tcTxStyle{b=on}"));
  struct Case {
    const char* what;
    std::string target;  // of the relationship; empty for none
    std::string data;    // of the part at /ppt/tableStyles.xml; empty for no part
    std::optional<std::string> def;
    std::size_t styles;
    bool consumed;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"read", "tableStyles.xml", part, " {X} ", 1, true, {}},
      {"no relationship", "", part, std::nullopt, 0, false, {}},
      {"no part", "tableStyles.xml", "", std::nullopt, 0, false, {}},
      {"not well-formed",
       "tableStyles.xml",
       "<a:tblStyleLst def=\"x\">",
       std::nullopt,
       0,
       true,
       {"part /ppt/tableStyles.xml (application/xml) dropped"}},
  };
  for (const auto& c : cases) {
    auto package = fmt_ooxml::package::Package::create();
    if (!c.data.empty()) package.insert_part(*PartName::create("/ppt/tableStyles.xml"), "application/xml", c.data);
    fmt_ooxml::relationships::Relationships rels;
    if (!c.target.empty()) rels.add({"rId1", type, c.target});
    package.set_relationships(pres, rels);
    auto presentation = model_prisk::presentation::Presentation::empty(9144000, 6858000);
    fmt_pptx::warn::Warnings w;
    std::set<PartName> consumed;
    fmt_pptx::read::Reader reader{
        {}, {}, {}, package, presentation, w, {}, {}, {}, consumed, fmt_ooxml::chart::kPartValueLimit, {}, {}};
    fmt_pptx::read::read_table_style_part(reader, pres);
    EXPECT_EQ(reader.default_table_style, c.def) << c.what;
    EXPECT_EQ(presentation.table_styles.size(), c.styles) << c.what;
    EXPECT_EQ(consumed.size(), c.consumed ? 1u : 0u) << c.what;
    EXPECT_EQ(fmt_pptx_testing::lines(w), c.warnings) << c.what;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
