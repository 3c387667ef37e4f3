// Writing tables as DrawingML: the exact form of the table, its regions and cell properties, and
// what reads back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fmt_pptx/table/ids.hpp"
#include "table_fixture.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::write_table_xml;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::table::Table;
using model_prisk::table::TableCell;
using xml_testing::cxml;
using xml_testing::xml_equal;

// Gives a table in which each row has height 100 and each column width 200; these are the h=100
// and w=200 in the expected XML below. No style, look flag or merge is set, so a test changes just
// what it checks.
Table plain(std::size_t rows, std::size_t cols) {
  Table t;
  for (std::size_t r = 0; r < rows; ++r) t.rows.push_back({100});
  for (std::size_t c = 0; c < cols; ++c) t.cols.push_back({200});
  // One created cell is copied into each place of the grid. Such a cell already has a paragraph:
  // kEmptyTc shows its a:p, and CellsReadBackEqual indexes paragraphs[0] without adding one.
  t.cells.assign(rows, std::vector<TableCell>(cols, TableCell::create()));
  return t;
}

fmt_pptx_testing::TableRead read_back(const std::string& bytes) { return fmt_pptx_testing::read_table_bytes(bytes); }

// What a table without a style_id writes as its a:tblPr when no look flag is set either.
const std::string kNoStyle = "a:tblPr/a:tableStyleId\"{2D5ABB26-0587-4C30-8999-92F81FD0307C}\"";
// A cell with default properties still gets an a:tcPr, just without attributes or children.
const std::string kEmptyTc = "a:tc/(a:txBody/(a:bodyPr,a:lstStyle,a:p),a:tcPr)";

TEST(TableWrite, TableAndGrid) {
  auto t = plain(1, 2);
  // A negative width is written as 0, while the first column keeps its 200.
  t.cols[1].width = -3;
  // Of the look flags, the ones set to true become attributes; those left false do not appear in
  // the expected a:tblPr.
  t.look.first_row = true;
  t.look.band_cols = true;
  EXPECT_TRUE(
      xml_equal(write_table_xml(t),
                cxml("a:tbl/(a:tblPr{firstRow=1,bandCol=1}/a:tableStyleId\"{2D5ABB26-0587-4C30-8999-92F81FD0307C}\","
                     "a:tblGrid/(a:gridCol{w=200},a:gridCol{w=0}),a:tr{h=100}/(" +
                     kEmptyTc + "," + kEmptyTc + "))")));
  // The no-style id reads back as no style; any other id is written as it stands.
  auto back = read_back(write_table_xml(t));
  ASSERT_TRUE(back.table);
  EXPECT_EQ(back.table->style_id, std::nullopt);
  t.style_id = "{CUSTOM}";
  EXPECT_TRUE(xml_equal(write_table_xml(t), cxml("a:tbl/(a:tblPr{firstRow=1,bandCol=1}/a:tableStyleId\"{CUSTOM}\","
                                                 "a:tblGrid/(a:gridCol{w=200},a:gridCol{w=0}),a:tr{h=100}/(" +
                                                 kEmptyTc + "," + kEmptyTc + "))")));
}

TEST(TableWrite, MergedRegions) {
  // The top-left 2 × 2 cells form one region; in the last row two cells form another.
  auto t = plain(3, 3);
  // A region is kept as spans on its top-left cell plus the covered flag on the other cells of the
  // rectangle. Here rows 0 to 1 by columns 0 to 1 make four cells: one with spans, three covered.
  t.cells[0][0].row_span = 2;
  t.cells[0][0].col_span = 2;
  t.cells[0][1].covered = t.cells[1][0].covered = t.cells[1][1].covered = true;
  t.cells[2][1].col_span = 2;
  t.cells[2][2].covered = true;
  // Checked before writing, because a table that fails validate() is written without merges, and
  // the attribute list below would then fail for a reason that has nothing to do with the merge
  // form.
  ASSERT_EQ(t.validate(), std::nullopt);
  const std::string bytes = write_table_xml(t);
  std::vector<std::string> attrs;
  auto root = xml::parse(bytes, "/t.xml");
  ASSERT_TRUE(root);
  for (const auto* tr : root->elements()) {
    // The a:tblPr and a:tblGrid are children of the root too, so they are passed over; names are
    // compared without their prefix.
    if (tr->name != "tr") continue;
    for (const auto* tc : tr->elements()) {
      std::string a;
      // Joins the attributes in the order the parser holds them, so the expected strings also fix
      // that rowSpan comes before gridSpan and hMerge before vMerge. A cell without attributes
      // gives an empty string and still takes its place in the list.
      for (const auto& [name, value] : tc->attrs) a += (a.empty() ? "" : ",") + name + "=" + value;
      attrs.push_back(a);
    }
  }
  // Nine entries, row by row. In the 2 × 2 region the cell right of the top-left one gets hMerge,
  // the one below it vMerge, and the diagonal one both. In the last row gridSpan=2 sits on column
  // 1 and the covered column 2 has hMerge.
  EXPECT_EQ(attrs, (std::vector<std::string>{"rowSpan=2,gridSpan=2", "hMerge=1", "", "vMerge=1", "hMerge=1,vMerge=1",
                                             "", "", "gridSpan=2", "hMerge=1"}));
  auto back = read_back(bytes);
  ASSERT_TRUE(back.table);
  EXPECT_EQ(*back.table, t);

  // A table that fails its own check is written without merges and with its missing cells.
  auto unsound = t;
  // Two separate faults: row 1 is left with two cells for three columns, and the next line
  // uncovers a cell that still lies within the span of cells[2][1].
  unsound.cells[1].pop_back();
  unsound.cells[2][2].covered = false;
  auto read = read_back(write_table_xml(unsound));
  ASSERT_TRUE(read.table);
  // The three full rows show that the missing cell was filled in, and the dots that no region was
  // left. The empty warnings below mean that the reader finds nothing to object to in the result.
  EXPECT_EQ(fmt_pptx_testing::regions(*read.table), ". . . | . . . | . . .");
  EXPECT_TRUE(read.warnings.empty());
}

TEST(TableWrite, CellProperties) {
  using model_prisk::text::Anchor;
  using model_prisk::text::TextDirection;
  // One change to the single cell of a 1 × 1 table, and the a:tcPr expected from it in the compact
  // notation of cxml.
  struct Case {
    const char* what;
    // A std::function, since some of the lambdas capture the fill declared below and others
    // capture nothing.
    std::function<void(TableCell&)> change;
    std::string tc_pr;
  };
  const Fill red{core_model::color::Color{core_model::color::Rgb{255, 0, 0}}};
  const std::vector<Case> cases{
      {"defaults", [](TableCell&) {}, "a:tcPr"},
      {"a zero left margin and a negative bottom one",
       [](TableCell& c) {
         // A margin that is set to 0 is still written, as it differs from the default; the two
         // untouched sides are left out. A negative margin keeps its value, unlike a negative
         // column width.
         c.text.props.insets.left = 0;
         c.text.props.insets.bottom = -4;
       },
       "a:tcPr{marL=0,marB=-4}"},
      {"stacked and middle",
       [](TableCell& c) {
         c.text.props.vert = TextDirection::Stacked;
         c.text.props.anchor = Anchor::Middle;
       },
       "a:tcPr{vert=wordArtVert,anchor=ctr}"},
      {"rotated and at the bottom",
       [](TableCell& c) {
         c.text.props.vert = TextDirection::Rotate270;
         c.text.props.anchor = Anchor::Bottom;
       },
       "a:tcPr{vert=vert270,anchor=b}"},
      {"body properties the cell form has no place for are not written",
       [](TableCell& c) {
         // Neither wrap nor columns leaves a trace in the expected a:tcPr; the direction is set
         // too, so the case shows that the rest is still written.
         c.text.props.wrap = false;
         c.text.props.columns = 2;
         c.text.props.vert = TextDirection::Rotate90;
       },
       "a:tcPr{vert=vert}"},
      {"borders in schema order, then the fill",
       [&](TableCell& c) {
         // A border whose fill is None is still a border: it writes its element with a:noFill. A
         // border that is not set writes no element at all. Both lines take the solid dash
         // although neither names one.
         c.borders.diag_up = Line{Fill::None{}, 100};
         c.borders.left = Line{red, 12700};
         // Fill::None writes a:noFill, whereas the defaults case, with no fill set, writes
         // nothing.
         c.fill = Fill::None{};
       },
       "a:tcPr/(a:lnL{w=12700}/(a:solidFill/a:srgbClr{val=FF0000},a:prstDash{val=solid}),"
       "a:lnBlToTr{w=100}/(a:noFill,a:prstDash{val=solid}),a:noFill)"},
      {"a solid fill", [&](TableCell& c) { c.fill = red; }, "a:tcPr/a:solidFill/a:srgbClr{val=FF0000}"},
  };
  for (const auto& c : cases) {
    // A new table for each case keeps one change from reaching the next.
    auto t = plain(1, 1);
    c.change(t.cells[0][0]);
    EXPECT_TRUE(xml_equal(write_table_xml(t), cxml("a:tbl/(" + kNoStyle +
                                                   ",a:tblGrid/a:gridCol{w=200},a:tr{h=100}/a:tc/"
                                                   "(a:txBody/(a:bodyPr,a:lstStyle,a:p)," +
                                                   c.tc_pr + "))")))
        << c.what;
  }
}

TEST(TableWrite, CellsReadBackEqual) {
  auto t = plain(2, 2);
  t.style_id = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";
  // Given by position: the first and the fifth flag are true, the other four false.
  t.look = {true, false, false, false, true, false};
  auto& cell = t.cells[0][1];
  // The text holds < and &, which must be escaped on writing and restored on reading for the
  // tables to be equal.
  cell.text.paragraphs[0].runs.push_back({{}, "a < b & c", std::nullopt, std::nullopt});
  // Four different values, so that two swapped sides would break the comparison.
  cell.text.props.insets = {1, 2, 3, 4};
  cell.text.props.anchor = model_prisk::text::Anchor::Bottom;
  // Width, dash and compound are all given, so losing one of them on the way would show.
  cell.borders.diag_down = Line{Fill{core_model::color::Color{core_model::color::Rgb{0, 0, 255}}}, 3175,
                                model_prisk::shape::LineDash::Dot, model_prisk::shape::LineCompound::Double};
  cell.fill = Fill{core_model::color::Color{core_model::color::Rgb{1, 2, 3}}};
  // Appends a copy of the cell's empty paragraph; both must come back as separate paragraphs.
  t.cells[1][0].text.paragraphs.push_back(t.cells[1][0].text.paragraphs[0]);
  auto back = read_back(write_table_xml(t));
  ASSERT_TRUE(back.table);
  EXPECT_EQ(*back.table, t);
  EXPECT_TRUE(back.warnings.empty());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
