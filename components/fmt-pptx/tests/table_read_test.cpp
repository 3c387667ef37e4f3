// Reading DrawingML tables: grid and rows, merged regions, style id and look, cell properties,
// the default style's formatting stripped again, and the bounds on what one read builds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fmt_pptx/table/ids.hpp"
#include "table_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::read_table_xml;
using fmt_pptx_testing::regions;
using model_prisk::table::TableCell;
using model_prisk::text::Anchor;
using model_prisk::text::TextDirection;

std::string grid(int cols) {
  std::string out = "a:tblGrid/(";
  for (int i = 0; i < cols; ++i) out += std::string(i ? "," : "") + "a:gridCol{w=100}";
  return out + ")";
}

// A row of a:tc elements, each given by its attributes ("" for none) and holding its index as text.
std::string row(const std::vector<std::string>& cells) {
  std::string out = "a:tr{h=50}/(";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    out += i ? "," : "";
    out +=
        "a:tc" + (cells[i].empty() ? "" : "{" + cells[i] + "}") + "/a:txBody/a:p/a:r/a:t\"" + std::to_string(i) + "\"";
  }
  return out + ")";
}

std::string tbl(int cols, const std::vector<std::vector<std::string>>& rows, const std::string& tbl_pr = "") {
  std::string out = "a:tbl/(" + (tbl_pr.empty() ? "" : tbl_pr + ",") + grid(cols);
  for (const auto& r : rows) out += "," + row(r);
  return out + ")";
}

std::string text_of(const TableCell& cell) {
  std::string out;
  for (const auto& p : cell.text.paragraphs)
    for (const auto& r : p.runs) out += r.text;
  return out;
}

TEST(TableRead, GridAndRows) {
  struct Case {
    const char* what;
    std::string xml;
    std::optional<std::string> texts;  // the cells' texts row by row; none: no table
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"cells beyond the grid dropped, counted per row",
       tbl(3, {{"", "", "", ""}, {"", "", "", "", ""}, {"", "", ""}}),
       "012|012|012",
       {"table cells beyond the grid dropped (2x)"}},
      {"a short row filled up with default cells", tbl(3, {{""}}), "0--", {}},
      {"no grid", "a:tbl/a:tr/a:tc", std::nullopt, {"empty table dropped"}},
      {"no rows", "a:tbl/" + grid(2), std::nullopt, {"empty table dropped"}},
      {"a grid without columns", "a:tbl/(a:tblGrid,a:tr/a:tc)", std::nullopt, {"empty table dropped"}},
  };
  for (const auto& c : cases) {
    auto read = read_table_xml(c.xml);
    EXPECT_EQ(read.warnings, c.warnings) << c.what;
    ASSERT_EQ(read.table.has_value(), c.texts.has_value()) << c.what;
    if (!read.table) continue;
    std::string texts;
    for (const auto& r : read.table->cells) {
      if (!texts.empty()) texts += '|';
      for (const auto& cell : r) texts += cell == TableCell::create() ? "-" : text_of(cell);
    }
    EXPECT_EQ(texts, *c.texts) << c.what;
    EXPECT_EQ(read.table->validate(), std::nullopt) << c.what;
  }

  auto sizes = read_table_xml(
      "a:tbl/(a:tblGrid/(a:gridCol{w=-5},a:gridCol{w=wide},a:gridCol{w=914400}),"
      "a:tr{h=-1}/a:tc,a:tr/a:tc,a:tr{h=370840}/a:tc)");
  ASSERT_TRUE(sizes.table);
  std::vector<std::int64_t> widths, heights;
  for (const auto& col : sizes.table->cols) widths.push_back(col.width);
  for (const auto& r : sizes.table->rows) heights.push_back(r.height);
  EXPECT_EQ(widths, (std::vector<std::int64_t>{0, 0, 914400}));
  EXPECT_EQ(heights, (std::vector<std::int64_t>{0, 0, 370840}));
}

TEST(TableRead, MergedRegions) {
  struct Case {
    const char* what;
    int cols;
    std::vector<std::vector<std::string>> rows;
    std::string regions;
    bool split;
  };
  const std::vector<Case> cases{
      {"a region with its covered cells",
       3,
       {{"gridSpan=2,rowSpan=2", "hMerge=1", ""}, {"vMerge=1", "hMerge=1,vMerge=1", ""}},
       "2x2 c . | c c .",
       false},
      {"a gridSpan of 5 clipped to the grid", 3, {{"", "gridSpan=5", "hMerge=1"}}, ". 1x2 c", false},
      {"a rowSpan past the last row clipped", 2, {{"rowSpan=9", ""}, {"vMerge=1", ""}}, "2x1 . | c .", false},
      {"a merge flag outside any region is a plain cell", 2, {{"hMerge=1", ""}}, ". .", false},
      {"an anchor inside an earlier region stays covered",
       2,
       {{"rowSpan=2,gridSpan=2", "gridSpan=2"}, {"rowSpan=2", ""}},
       "2x2 c | c c",
       false},
      {"overlapping regions split every merge", 2, {{"", "rowSpan=2"}, {"gridSpan=2", "vMerge=1"}}, ". . | . .", true},
      {"spans of 0, negative or not a number read as 1", 2, {{"rowSpan=0,gridSpan=x", "rowSpan=-2"}}, ". .", false},
      {"the merge flag wins over spans", 2, {{"", ""}, {"vMerge=1,gridSpan=2", ""}}, ". . | . .", false},
  };
  for (const auto& c : cases) {
    auto read = read_table_xml(tbl(c.cols, c.rows));
    ASSERT_TRUE(read.table) << c.what;
    EXPECT_EQ(regions(*read.table), c.regions) << c.what;
    const std::vector<std::string> split{"inconsistent merged table cells split"};
    EXPECT_EQ(read.warnings, c.split ? split : std::vector<std::string>{}) << c.what;
    // Merging never moves text: every cell keeps its own.
    for (const auto& r : read.table->cells)
      for (std::size_t i = 0; i < r.size() && i < c.rows[0].size(); ++i)
        EXPECT_EQ(text_of(r[i]), std::to_string(i)) << c.what;
  }
}

TEST(TableRead, StyleIdAndLook) {
  const std::string def(fmt_pptx::table::kDefaultStyleId);
  struct Case {
    const char* what;
    std::string tbl_pr;
    std::optional<std::string> style_id;
    std::vector<std::string> warnings;
  };
  // A table that names no style has none, whatever the presentation gives new tables.
  const std::vector<Case> cases{
      {"trimmed", "a:tblPr/a:tableStyleId\" " + def + " \"", def, {}},
      {"lower case kept as written",
       "a:tblPr/a:tableStyleId\"{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}\"",
       "{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}",
       {}},
      {"the no-style id", "a:tblPr/a:tableStyleId\"{2D5ABB26-0587-4C30-8999-92F81FD0307C}\"", std::nullopt, {}},
      {"only white space", "a:tblPr/a:tableStyleId\"  \"", std::nullopt, {}},
      {"no style id", "a:tblPr", std::nullopt, {}},
      {"no tblPr", "", std::nullopt, {}},
      {"an inline style", "a:tblPr/a:tableStyle/a:wholeTbl", std::nullopt, {"inline table style dropped"}},
      {"right to left and a background, once",
       "a:tblPr{rtl=1}/(a:noFill,a:solidFill/a:srgbClr{val=FF0000},a:blipFill)",
       std::nullopt,
       {"right-to-left tables read as left-to-right", "table background fill dropped"}},
  };
  for (const auto& c : cases) {
    auto read = read_table_xml(tbl(1, {{""}}, c.tbl_pr));
    ASSERT_TRUE(read.table) << c.what;
    EXPECT_EQ(read.table->style_id, c.style_id) << c.what;
    EXPECT_EQ(read.warnings, c.warnings) << c.what;
  }
  auto look = read_table_xml(tbl(1, {{""}}, "a:tblPr{firstRow=1,bandRow=true,lastCol=on,firstCol=0,bandCol=x}"));
  EXPECT_EQ(look.table->look, (model_prisk::table::TableLook{true, false, false, true, true, false}));
}

TEST(TableRead, CellProperties) {
  using model_prisk::text::Insets;
  struct Case {
    const char* what;
    std::string tc;
    Insets insets;
    Anchor anchor;
    TextDirection vert;
    std::vector<std::string> warnings;
  };
  const Insets defaults{91440, 45720, 91440, 45720};
  const std::vector<Case> cases{
      {"no tcPr", "a:tc", defaults, Anchor::Top, TextDirection::Horizontal, {}},
      {"margins, a negative one kept",
       "a:tc/a:tcPr{marL=0,marR=-5,marT=x,marB=7}",
       {0, 45720, -5, 7},
       Anchor::Top,
       TextDirection::Horizontal,
       {}},
      {"the body's own bodyPr is ignored",
       "a:tc/(a:txBody/(a:bodyPr{lIns=0,anchor=ctr,vert=vert},a:p),a:tcPr{anchor=b})",
       defaults,
       Anchor::Bottom,
       TextDirection::Horizontal,
       {}},
      {"middle and East Asian vertical",
       "a:tc/a:tcPr{anchor=ctr,vert=eaVert}",
       defaults,
       Anchor::Middle,
       TextDirection::Rotate90,
       {}},
      {"justified",
       "a:tc/a:tcPr{anchor=just,vert=mongolianVert}",
       defaults,
       Anchor::Top,
       TextDirection::Rotate270,
       {"justified vertical cell alignment read as top"}},
      {"unknown values",
       "a:tc/a:tcPr{anchor=ctrx,vert=sideways}",
       defaults,
       Anchor::Top,
       TextDirection::Horizontal,
       {"cell text direction sideways read as horizontal"}},
      {"stacked", "a:tc/a:tcPr{anchor=t,vert=wordArtVertRtl}", defaults, Anchor::Top, TextDirection::Stacked, {}},
  };
  for (const auto& c : cases) {
    auto read = read_table_xml("a:tbl/(" + grid(1) + ",a:tr/" + c.tc + ")");
    ASSERT_TRUE(read.table) << c.what;
    const auto& props = read.table->cells[0][0].text.props;
    EXPECT_EQ(props.insets, c.insets) << c.what;
    EXPECT_EQ(props.anchor, c.anchor) << c.what;
    EXPECT_EQ(props.vert, c.vert) << c.what;
    EXPECT_EQ(read.warnings, c.warnings) << c.what;
    auto rest = props;
    rest.insets = defaults;
    rest.anchor = Anchor::Top;
    rest.vert = TextDirection::Horizontal;
    EXPECT_EQ(rest, model_prisk::text::BodyProps{}) << c.what;
  }
}

TEST(TableRead, BordersFillAndTheirWarnings) {
  auto read = read_table_xml(
      "a:tbl/(" + grid(1) +
      ",a:tr/a:tc/(a:txBody/(a:p/a:r/(a:rPr{cap=all},a:t\"x\")),"
      "a:tcPr{anchor=dist,vert=bad}/(a:lnL,a:lnB{w=25400}/(a:solidFill/a:srgbClr{val=00FF00},a:prstDash{val=dash}),"
      "a:lnTlToBr{w=1},a:cell3D,a:gradFill/a:gsLst/a:gs{pos=0}/a:srgbClr{val=0000FF})))");
  ASSERT_TRUE(read.table);
  const auto& cell = read.table->cells[0][0];
  using model_prisk::shape::Line;
  EXPECT_EQ(cell.borders.left, (Line{model_prisk::shape::Fill::None{}, 12700}));
  EXPECT_EQ(cell.borders.bottom, (Line{core_model::color::Color{core_model::color::Rgb{0, 255, 0}}, 25400,
                                       model_prisk::shape::LineDash::Dash}));
  EXPECT_EQ(cell.borders.diag_down.has_value(), true);
  EXPECT_FALSE(cell.borders.right || cell.borders.top || cell.borders.diag_up);
  ASSERT_TRUE(cell.fill);
  // Text body, anchor, direction, borders, 3-D, then the fill's own reduction.
  ASSERT_EQ(read.warnings.size(), 5u);
  EXPECT_EQ(read.warnings[1], "justified vertical cell alignment read as top");
  EXPECT_EQ(read.warnings[2], "cell text direction bad read as horizontal");
  EXPECT_EQ(read.warnings[3], "3-D cell effects dropped");

  auto none = read_table_xml("a:tbl/(" + grid(2) + ",a:tr/(a:tc/a:tcPr/a:noFill,a:tc/a:tcPr))");
  ASSERT_TRUE(none.table);
  EXPECT_EQ(none.table->cells[0][0].fill, std::optional<model_prisk::shape::Fill>{model_prisk::shape::Fill::None{}});
  EXPECT_EQ(none.table->cells[0][1].fill, std::nullopt);
}

TEST(TableRead, DefaultStyleFormattingLeftToTheStyle) {
  // A table in the default style whose cells repeat what the style gives them, and one cell that
  // differs; written and read again, only the difference stays.
  for (std::string style :
       {std::string(fmt_pptx::table::kDefaultStyleId), std::string("{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}")}) {
    auto table = model_prisk::table::Table::create(2, 2, 2000, 1000);
    table.style_id = style;
    for (std::size_t r = 0; r < 2; ++r)
      for (std::size_t c = 0; c < 2; ++c) {
        auto given = table.style_cell(r, c);
        table.cells[r][c].fill = given.fill;
        table.cells[r][c].borders.left = given.borders.left;
        table.cells[r][c].borders.bottom = given.borders.bottom;
      }
    const auto red = model_prisk::shape::Fill{core_model::color::Color{core_model::color::Rgb{255, 0, 0}}};
    table.cells[1][1].fill = red;
    auto read = fmt_pptx_testing::read_table_bytes(fmt_pptx_testing::write_table_xml(table)).table;
    ASSERT_TRUE(read);
    if (style != fmt_pptx::table::kDefaultStyleId) {
      EXPECT_EQ(*read, table) << "another style keeps every cell as read";
      continue;
    }
    EXPECT_EQ(read->cells[0][0].fill, std::nullopt);
    EXPECT_EQ(read->cells[1][0].fill, std::nullopt);
    EXPECT_EQ(read->cells[1][1].fill, red);
    for (const auto& r : read->cells)
      for (const auto& cell : r) EXPECT_TRUE(!cell.borders.left && !cell.borders.bottom);
  }
}

TEST(TableRead, WhatOneReadBuildsIsBounded) {
  using xml::El;
  using xml::Node;
  auto table_el = [](std::size_t cols, std::size_t rows) {
    El grid_el{"tblGrid", "a", {}, {}};
    for (std::size_t i = 0; i < cols; ++i)
      grid_el.children.push_back(Node::element(El{"gridCol", "a", {{"w", "10"}}, {}}));
    El tbl_el{"tbl", "a", {}, {Node::element(grid_el)}};
    for (std::size_t i = 0; i < rows; ++i)
      tbl_el.children.push_back(Node::element(El{"tr", "a", {}, {Node::element(El{"tc", "a", {}, {}})}}));
    return tbl_el;
  };
  const std::string beyond = "table cells beyond the grid dropped";
  struct Case {
    const char* what;
    std::size_t cols, rows;
    std::uint64_t budget;
    std::size_t read_cols, read_rows;  // 0: no table
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"columns past the editor's limit", 1001, 1, 1u << 20, 1000, 1, {beyond}},
      {"rows past the editor's limit", 1, 1003, 1u << 20, 1, 1000, {beyond}},
      {"rows past what the read has left", 3, 5, 10, 3, 3, {beyond}},
      {"nothing left", 3, 5, 2, 0, 0, {beyond, "empty table dropped"}},
      {"exactly enough", 3, 5, 15, 3, 5, {}},
  };
  for (const auto& c : cases) {
    fmt_pptx::table::CellBudget budget{c.budget};
    fmt_pptx::warn::Warnings w;
    auto table = fmt_pptx::table::read_table(table_el(c.cols, c.rows), w, budget);
    EXPECT_EQ(fmt_pptx_testing::lines(w), c.warnings) << c.what;
    ASSERT_EQ(table.has_value(), c.read_rows > 0) << c.what;
    if (!table) continue;
    EXPECT_EQ(table->cols.size(), c.read_cols) << c.what;
    EXPECT_EQ(table->rows.size(), c.read_rows) << c.what;
    EXPECT_EQ(budget.left, c.budget - c.read_cols * c.read_rows) << c.what;
  }
  // One budget over several tables: the second gets what the first left.
  fmt_pptx::table::CellBudget budget{8};
  fmt_pptx::warn::Warnings w;
  EXPECT_EQ(fmt_pptx::table::read_table(table_el(2, 3), w, budget)->rows.size(), 3u);
  EXPECT_EQ(fmt_pptx::table::read_table(table_el(2, 3), w, budget)->rows.size(), 1u);
  EXPECT_FALSE(fmt_pptx::table::read_table(table_el(1, 1), w, budget));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
