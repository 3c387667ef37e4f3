/*
 * Checks how a Table is built, validated, measured and searched for merged regions, and how blank
 * cells and empty borders behave. Most tables come from grid, whose strings hold one token per
 * cell: "." is a blank cell, "-" a covered one, "a:2x3" an anchor spanning 2 rows and 3 columns,
 * "|" separates paragraphs, and "~" is a cell without any paragraph. describe and token turn
 * tables and cells back into that notation, so a whole layout can be compared at once. Broken
 * grids are written the same way, because building one does not validate it.
 */
#include "table_grid.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model_prisk/table/table.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::table::CellBorders;
using model_prisk::table::CellPos;
using model_prisk::table::Table;
using model_prisk::table::TableCell;
using table_test::describe;
using table_test::grid;

std::vector<std::int64_t> heights(const Table& t) {
  std::vector<std::int64_t> v;
  for (const auto& r : t.rows) v.push_back(r.height);
  return v;
}
std::vector<std::int64_t> widths(const Table& t) {
  std::vector<std::int64_t> v;
  for (const auto& c : t.cols) v.push_back(c.width);
  return v;
}

TEST(TableCreate, SharesTheTotalsOutEvenly) {
  struct Case {
    std::size_t rows, cols;
    std::int64_t width, height;
    std::vector<std::int64_t> widths, heights;
  };
  // Each total is divided rounding down, and the remainder goes one unit at a time to the first
  // entries. 1001 over 3 rows is 333 with 2 left over, giving 334, 334, 333; -10 over 3 is -4 with
  // 2 left over, giving -3, -3, -4. Counts of 0 are raised to 1, so that 0x0 yields one row and
  // one column holding the full totals. The minimum 64-bit value has to come through without
  // overflow.
  const std::vector<Case> cases = {
      {3, 2, 1000, 1001, {500, 500}, {334, 334, 333}},
      {0, 0, 1000, 400, {1000}, {400}},
      {3, 3, 1000, -10, {334, 333, 333}, {-3, -3, -4}},
      {1, 2, 2000, 500, {1000, 1000}, {500}},
      {2,
       1,
       0,
       std::numeric_limits<std::int64_t>::min(),
       {0},
       {std::numeric_limits<std::int64_t>::min() / 2, std::numeric_limits<std::int64_t>::min() / 2}},
      {3,
       1,
       0,
       std::numeric_limits<std::int64_t>::min(),
       {0},
       {-3074457345618258602, -3074457345618258603, -3074457345618258603}},
  };
  for (const auto& c : cases) {
    Table t = Table::create(c.rows, c.cols, c.width, c.height);
    EXPECT_EQ(widths(t), c.widths) << c.rows << "x" << c.cols;
    EXPECT_EQ(heights(t), c.heights) << c.rows << "x" << c.cols;
    // The entries must add up to exactly what was asked for, whatever the rounding did.
    EXPECT_EQ(t.width(), c.width);
    EXPECT_EQ(t.height(), c.height);
  }
}

TEST(TableCreate, IsASoundTableOfNewCellsInTheDefaultStyle) {
  Table t = Table::create(2, 3, 3000, 800);
  EXPECT_EQ(t.validate(), std::nullopt);
  EXPECT_EQ(describe(t), (table_test::Grid{". . .", ". . ."}));
  for (const auto& row : t.cells)
    for (const auto& c : row) EXPECT_EQ(c, TableCell::create());
  EXPECT_EQ(t.style_id, "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}");
  EXPECT_TRUE(t.look.first_row && t.look.band_rows);
  EXPECT_FALSE(t.look.first_col || t.look.last_row || t.look.last_col || t.look.band_cols);

  const TableCell c = TableCell::create();
  EXPECT_EQ(c.text.props, model_prisk::text::BodyProps{});
  // A new cell holds one empty paragraph, not an empty list.
  EXPECT_EQ(c.text.paragraphs, std::vector<model_prisk::text::TextParagraph>(1));
  EXPECT_FALSE(c.fill.has_value());
  EXPECT_TRUE(c.borders.is_empty());
  EXPECT_FALSE(c.covered);
  EXPECT_EQ(c.row_span, 1u);
  EXPECT_EQ(c.col_span, 1u);
}

// validate returns only one message, so where a table breaks several rules the expected text also
// fixes the order of the checks.
TEST(TableValidate, ReportsTheFirstBrokenRule) {
  struct Case {
    const char* what;
    Table table;
    std::optional<std::string> message;
  };
  // Takes the table by value and hands back the changed copy, which lets a case break what grid
  // notation cannot express, such as a missing column or a negative size.
  auto with = [](Table t, auto change) {
    change(t);
    return t;
  };
  // Spans of zero are reported before the rule on covered cells: "-:0x1" gets the span message
  // although it is covered too. Covered cells without a region come last: in "orphans are reported
  // last" cells 0,2 and 1,0 are both orphans, yet the region leaving the table at 1,2 is what gets
  // reported. The expected size in the message comes from the rows and cols lists, so popping one
  // of three rows demands 2 × 3 while the cells still have three rows.
  const std::vector<Case> cases = {
      {"sound region", grid({"a:2x2 -", "- -"}), std::nullopt},
      {"sound mix", grid({"a:1x2 - b:2x1", ". . -"}), std::nullopt},
      {"no rows", Table{}, "a table needs at least one row and one column"},
      {"no columns", with(grid({"."}), [](Table& t) { t.cols.clear(); }),
       "a table needs at least one row and one column"},
      {"counts of the grid entries, not of the cells",
       with(grid({". . .", ". . .", ". . ."}), [](Table& t) { t.rows.pop_back(); }), "table cells must be 2 × 3"},
      {"a short row", with(grid({". .", ". ."}), [](Table& t) { t.cells[1].pop_back(); }), "table cells must be 2 × 2"},
      {"negative height", with(grid({". ."}), [](Table& t) { t.rows[0].height = -1; }),
       "table sizes must not be negative"},
      {"negative width", with(grid({". ."}), [](Table& t) { t.cols[1].width = -1; }),
       "table sizes must not be negative"},
      {"zero span on a covered cell", grid({"a:1x2 -:0x1"}), "cell 0,1: spans must be at least 1"},
      {"zero span on a plain cell", grid({". .:1x0"}), "cell 0,1: spans must be at least 1"},
      {"covered cell spans", grid({". -:1x2"}), "covered cell 0,1 must not span"},
      {"region leaves the table", grid({".", ".", ".:2x1"}), "cell 2,0: merged region leaves the table"},
      {"region leaves to the right", grid({". .:1x2"}), "cell 0,1: merged region leaves the table"},
      {"two regions share a cell", grid({". a:2x1", "b:1x2 -"}), "cell 1,1 is in two merged regions"},
      {"uncovered cell in a region", grid({"a:2x2 -", "- ."}), "cell 1,1 must be covered"},
      {"orphans are reported last", grid({". . -", "- . .:2x1"}), "cell 1,2: merged region leaves the table"},
      {"orphans in row order", grid({". . -", "- . ."}), "covered cell 0,2 belongs to no merged region"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.table.validate(), c.message) << c.what;
}

TEST(TableAnchorOf, FindsTheRegionOfAPosition) {
  const Table t = grid({"a:2x2 - .", "- - .", ". b:1x2 -"});
  // A position in a region maps to its top-left cell, so 1,1 gives 0,0. A plain cell maps to
  // itself, and so does a position outside the table, up to SIZE_MAX, where any addition to the
  // index would wrap.
  const std::vector<std::pair<CellPos, CellPos>> cases = {
      {{0, 0}, {0, 0}}, {{1, 1}, {0, 0}}, {{0, 1}, {0, 0}}, {{1, 2}, {1, 2}},
      {{2, 2}, {2, 1}}, {{2, 0}, {2, 0}}, {{5, 7}, {5, 7}}, {{SIZE_MAX, SIZE_MAX}, {SIZE_MAX, SIZE_MAX}},
  };
  for (const auto& [pos, anchor] : cases) EXPECT_EQ(t.anchor_of(pos.row, pos.col), anchor) << pos.text();

  // Ragged lists are scanned only where cells exist.
  Table ragged = grid({"a:3x3", "-", "- - -"});
  // The 3x3 span of 0,0 decides the answer even where the short rows hold no cell: row 1 has a
  // single cell, but 1,2 still resolves to 0,0. Column 4 lies beyond the span, so 1,4 is returned
  // unchanged.
  EXPECT_EQ(ragged.anchor_of(2, 2), (CellPos{0, 0}));
  EXPECT_EQ(ragged.anchor_of(1, 2), (CellPos{0, 0}));
  EXPECT_EQ(ragged.anchor_of(1, 4), (CellPos{1, 4}));
  EXPECT_EQ(Table{}.anchor_of(3, 3), (CellPos{3, 3}));
}

TEST(TableSizes, SumsSaturate) {
  Table t = grid({". . ."});
  EXPECT_EQ(t.width(), 300);
  EXPECT_EQ(t.height(), 100);
  for (auto& c : t.cols) c.width = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(t.width(), std::numeric_limits<std::int64_t>::max());
  // The true sum, twice the maximum less 10, is still above the maximum, so the result is the
  // maximum. Clamping after each addition would wrongly end at the maximum less 10.
  t.cols = {{std::numeric_limits<std::int64_t>::max()}, {std::numeric_limits<std::int64_t>::max()}, {-10}};
  EXPECT_EQ(t.width(), std::numeric_limits<std::int64_t>::max());
  t.cols = {{std::numeric_limits<std::int64_t>::min()}, {-1}};
  EXPECT_EQ(t.width(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Table{}.width(), 0);
  EXPECT_EQ(Table{}.height(), 0);
}

// Only the paragraph lists are filled in. The covered cell at 1,0 belongs to no region and stays
// as it is, so normalize does not stand in for validate.
TEST(TableNormalize, GivesEmptyCellsOneParagraph) {
  Table t = grid({"~ a|b", "- ~"});
  t.normalize();
  EXPECT_EQ(describe(t), (table_test::Grid{". a|b", "- ."}));
}

TEST(TableCell, BlankLikeKeepsTheFormattingOnly) {
  TableCell source = table_test::cell("x|y:2x3");
  source.text.props.wrap = false;
  source.fill = Fill{Color{}};
  source.borders.left = Line{};
  const TableCell blank = TableCell::blank_like(source);
  // The token "." shows that the text x|y and the 2x3 span are both gone; the three comparisons
  // after it show what is kept.
  EXPECT_EQ(table_test::token(blank), ".");
  EXPECT_EQ(blank.text.props, source.text.props);
  EXPECT_EQ(blank.fill, source.fill);
  EXPECT_EQ(blank.borders, source.borders);

  // Even a covered source without paragraphs must give an uncovered blank with one paragraph.
  source.covered = true;
  source.text.paragraphs.clear();
  EXPECT_EQ(table_test::token(TableCell::blank_like(source)), ".");
}

TEST(CellBorders, EmptyOnlyWhenNoLineIsSet) {
  EXPECT_TRUE(CellBorders{}.is_empty());
  // Lists the border members by pointer, so a border added to CellBorders is tested only once it
  // is added here too.
  for (auto member : {&CellBorders::left, &CellBorders::right, &CellBorders::top, &CellBorders::bottom,
                      &CellBorders::diag_down, &CellBorders::diag_up}) {
    // A fresh object for each member keeps a line set in an earlier pass from hiding a member that
    // is_empty overlooks. A default Line{} already counts as set.
    CellBorders b;
    b.*member = Line{};
    EXPECT_FALSE(b.is_empty());
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
