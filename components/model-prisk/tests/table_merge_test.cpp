/*
 * Covers merging cells into a region, dissolving a region, and dividing a cell into a grid of
 * smaller ones. The helpers merge, split and split_grid only wrap a call with its arguments;
 * expect_edits gets them in a table of cases together with a starting grid and either the
 * resulting grid or the message of the refusal. Sizes and fills do not show in the grid notation,
 * so the last two tests call split_grid directly and inspect the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "table_edit_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using model_prisk::shape::Fill;
using model_prisk::table::Table;
using table_test::Edit;
using table_test::expect_edits;
using table_test::Grid;
using table_test::grid;

// " . . ." : n plain empty cells after a first one.
std::string dots(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " .";
  return s;
}

Edit merge(std::size_t row, std::size_t col, std::size_t rows, std::size_t cols) {
  // Captures the arguments by value, because the edit is applied to the case's table after this
  // function has returned.
  return [=](Table& t) { return t.merge(row, col, rows, cols); };
}
Edit split(std::size_t row, std::size_t col) {
  return [=](Table& t) { return t.split(row, col); };
}
Edit split_grid(std::size_t row, std::size_t col, std::size_t rows, std::size_t cols) {
  return [=](Table& t) { return t.split_grid(row, col, rows, cols); };
}

TEST(TableMerge, GathersTheTextOfTheRectangle) {
  // Paragraphs are gathered row by row into the top-left cell: the 2 × 2 block at 1,1 collects e,
  // f, h, i. A cell whose paragraphs are all empty adds nothing, so "||" beside b leaves just b,
  // but a cell with some text brings its empty paragraphs along. If no cell has text, one empty
  // paragraph remains. Text left in a covered cell, the x in "-x", is dropped.
  expect_edits({
      {"all four hold text", {"a b", "c d"}, merge(0, 0, 2, 2), Grid{"a|b|c|d:2x2 -", "- -"}},
      {"none holds text", {". .", ". ."}, merge(0, 0, 1, 2), Grid{".:1x2 -", ". ."}},
      {"empty paragraphs add nothing", {"|| b"}, merge(0, 0, 1, 2), Grid{"b:1x2 -"}},
      {"the top-left paragraphs come first", {"a|| b|c"}, merge(0, 0, 1, 2), Grid{"a|||b|c:1x2 -"}},
      {"covered cells give nothing", {"a:1x2 -x"}, merge(0, 0, 1, 2), Grid{"a:1x2 -"}},
      {"regions inside are absorbed", {"a:1x2 - b", "c d e"}, merge(0, 0, 2, 3), Grid{"a|b|c|d|e:2x3 - -", "- - -"}},
      {"in the middle", {"a b c", "d e f", "g h i"}, merge(1, 1, 2, 2), Grid{"a b c", "d e|f|h|i:2x2 -", "g - -"}},
  });
}

TEST(TableMerge, RefusesBeforeChangingAnything) {
  // The rectangle must lie in the table, hold at least two cells and cut no region. SIZE_MAX + 2
  // wraps round to 1, so a plain test of start plus count against the row count would let that
  // case through. In the region cases the message names the cell where the rectangle meets the
  // region, 1,1 for instance, not the region's anchor.
  expect_edits({
      {"no rows", {"a b"}, merge(0, 0, 0, 2), "cell range 0,0 0×2 out of the table"},
      {"past the bottom", {"a b", "c d"}, merge(1, 1, 2, 1), "cell range 1,1 2×1 out of the table"},
      {"past the right", {"a b", "c d"}, merge(0, 1, 1, 2), "cell range 0,1 1×2 out of the table"},
      {"an index that would wrap",
       {"a b"},
       merge(SIZE_MAX, 0, 2, 1),
       "cell range 18446744073709551615,0 2×1 out of the table"},
      {"one cell", {"a b"}, merge(0, 1, 1, 1), "merging needs at least two cells"},
      {"cuts through a region", {"a b:2x1", "c -"}, merge(0, 0, 1, 2), "cell 0,1 is part of a larger merged region"},
      {"starts inside a region",
       {"a:2x2 - .", "- - ."},
       merge(1, 1, 1, 2),
       "cell 1,1 is part of a larger merged region"},
  });
}

TEST(TableSplit, DissolvesARegionAndLeavesTheTexts) {
  // Splitting uncovers the cells but does not hand gathered text back: a|b stays in the anchor. A
  // covered cell that still holds text shows it again, so "-x" becomes x. Only the anchor can be
  // split; naming a covered cell is refused and not redirected to its region.
  expect_edits({
      {"a square region", {"a|b:2x2 -", "- -"}, split(0, 0), Grid{"a|b .", ". ."}},
      {"covered cells keep their text", {"a:1x3 -x -"}, split(0, 0), Grid{"a x ."}},
      {"a plain cell", {"a b"}, split(0, 1), "cell 0,1 is not a merged cell"},
      {"a covered cell", {"a:1x2 -"}, split(0, 1), "cell 0,1 is not a merged cell"},
      {"outside the grid", {"a", "b"}, split(2, 0), "cell 2,0 out of the table"},
      {"past the row", {"a", "b"}, split(0, 1), "cell 0,1 out of the table"},
  });
}

TEST(TableSplitGrid, MergedCellIntoBlocksOfItsRegion) {
  // Dividing a region adds no rows or columns to the table. 2 × 4 into 2 × 2 makes four blocks of
  // 1 × 2, with the text in the first. Blocks of one cell become plain cells, and 3 rows cannot be
  // made out of 2.
  const Grid merged = {"a:2x4 - - -", "- - - -"};
  expect_edits({
      {"2 × 4 into 2 × 2", merged, split_grid(0, 0, 2, 2), Grid{"a:1x2 - .:1x2 -", ".:1x2 - .:1x2 -"}},
      {"2 × 4 into 2 × 4", merged, split_grid(0, 0, 2, 4), Grid{"a . . .", ". . . ."}},
      {"2 × 4 into 1 × 4", merged, split_grid(0, 0, 1, 4), Grid{"a:2x1 .:2x1 .:2x1 .:2x1", "- - - -"}},
      {"2 × 4 into 3 × 1", merged, split_grid(0, 0, 3, 1), "a merged cell of 2 × 4 cannot be split into 3 × 1"},
      {"a covered cell", merged, split_grid(1, 2, 1, 1), "cell 1,2 is covered by a merged cell"},
      {"outside the grid", merged, split_grid(0, 4, 1, 1), "cell 0,4 out of the table"},
      {"zero rows", merged, split_grid(0, 0, 0, 2), "split into 1–50 rows and columns"},
      {"51 columns", merged, split_grid(0, 0, 1, 51), "split into 1–50 rows and columns"},
  });
}

TEST(TableSplitGrid, PlainCellDividesItsRowAndColumn) {
  // A plain cell has nothing to divide, so the table gains rows and columns and the neighbours
  // span them. Splitting e into 2 × 2 turns the 3 × 3 table into 4 × 4: b and h become 1x2, d and
  // f become 2x1. A region already crossing the divided row or column grows instead, as a:2x1 does
  // to 3x1.
  expect_edits({
      {"1 × 1 changes nothing", {"a b"}, split_grid(0, 1, 1, 1), Grid{"a b"}},
      {"3 × 3 into 2 × 2",
       {"a b c", "d e f", "g h i"},
       split_grid(1, 1, 2, 2),
       Grid{"a b:1x2 - c", "d:2x1 e . f:2x1", "- . . -", "g h:1x2 - i"}},
      {"columns beside a tall region", {"b a:2x1", "c -"}, split_grid(0, 0, 1, 2), Grid{"b . a:2x1", "c:1x2 - -"}},
      {"a row crossed by a tall region", {"a:2x1 b", "- c"}, split_grid(1, 1, 2, 1), Grid{"a:3x1 b", "- c", "- ."}},
      {"a column crossed by a wide region", {"a b", "c:1x2 -"}, split_grid(0, 0, 1, 2), Grid{"a . b", "c:1x3 - -"}},
      {"fifty columns", {"a"}, split_grid(0, 0, 1, 50), Grid{"a" + dots(49)}},
  });
}

TEST(TableSplitGrid, DividesTheSizesEvenly) {
  Table t = grid({"a b", "c d"});
  t.rows = {{10}, {20}};
  t.cols = {{30}, {40}};
  // Divides row 1 and column 0 only, keeping their totals: 20 becomes 7 + 7 + 6 and 30 becomes 8 +
  // 8 + 7 + 7. The other row and column keep their sizes.
  ASSERT_EQ(t.split_grid(1, 0, 3, 4), std::nullopt);
  EXPECT_EQ(t.rows, (std::vector<model_prisk::table::RowSpec>{{10}, {7}, {7}, {6}}));
  EXPECT_EQ(t.cols, (std::vector<model_prisk::table::ColSpec>{{8}, {8}, {7}, {7}, {40}}));
}

TEST(TableSplitGrid, NewCellsAreBlankCopiesOfTheSplitCell) {
  Table t = grid({"a b"});
  t.cells[0][0].fill = Fill{Color{}};
  ASSERT_EQ(t.split_grid(0, 0, 2, 2), std::nullopt);
  // The neighbour b is stretched over both rows, so the cells that came from a are exactly the
  // first two columns, which the loop below compares.
  EXPECT_EQ(table_test::describe(t), (Grid{"a . b:2x1", ". . -"}));
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t c = 0; c < 2; ++c) EXPECT_EQ(t.cells[r][c].fill, Fill{Color{}}) << r << "," << c;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
