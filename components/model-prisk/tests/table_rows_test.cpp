/*
 * Covers inserting and deleting single rows and columns, above all what happens to merged regions
 * that the row or column runs through. The four helpers wrap one call each for expect_edits, whose
 * cases give a starting grid and then either the resulting grid or the refusal message. The last
 * two tests edit one table in several steps and look at sizes and formatting, which the grid
 * notation leaves out, so their expected values depend on the order of the calls.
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

Edit insert_row(std::size_t at) {
  // The index is copied into the edit, which is run after this function has returned.
  return [=](Table& t) { return t.insert_row(at); };
}
Edit insert_col(std::size_t at) {
  return [=](Table& t) { return t.insert_col(at); };
}
Edit delete_row(std::size_t at) {
  return [=](Table& t) { return t.delete_row(at); };
}
Edit delete_col(std::size_t at) {
  return [=](Table& t) { return t.delete_col(at); };
}

TEST(TableInsertRow, CoversTheRowOnlyInsideARegion) {
  // The new row goes in front of the given index, and an index equal to the row count appends. A
  // region grows only if it has rows on both sides of that point: index 1 splits a:2x1 starting at
  // row 0, but lies just above c:2x1 starting at row 1. A region two columns wide meets the new
  // row twice and still grows by one, to 3x2. The last case shows that an unsound table is refused
  // before the insertion.
  expect_edits({
      {"at the top", {"a:2x1 b", "- c"}, insert_row(0), Grid{". .", "a:2x1 b", "- c"}},
      {"at the end", {"a:2x1 b", "- c"}, insert_row(2), Grid{"a:2x1 b", "- c", ". ."}},
      {"inside a region", {"a:2x1 b", "- c"}, insert_row(1), Grid{"a:3x1 b", "- .", "- c"}},
      {"a wide region grows once", {"a:2x2 - b", "- - c"}, insert_row(1), Grid{"a:3x2 - b", "- - .", "- - c"}},
      {"just above an anchor", {"a b", "c:2x1 d", "- e"}, insert_row(1), Grid{"a b", ". .", "c:2x1 d", "- e"}},
      {"past the end", {"a", "b"}, insert_row(3), "row index 3 out of range 0..=2"},
      {"an unsound table", {"a:2x2 -", "- ."}, insert_row(0), "cell 1,1 must be covered"},
  });
}

TEST(TableInsertCol, CoversTheColumnOnlyInsideARegion) {
  // The same rules hold across columns: at index 1 a:1x2 has a column on either side and grows to
  // 1x3, while b:1x2 starts there and is only pushed right. Index 3 would still append to three
  // columns, so 4 is the first one refused.
  expect_edits({
      {"at the left", {"a:1x2 -", "b c"}, insert_col(0), Grid{". a:1x2 -", ". b c"}},
      {"at the right", {"a:1x2 -", "b c"}, insert_col(2), Grid{"a:1x2 - .", "b c ."}},
      {"inside a region", {"a:1x2 - b", "c d e"}, insert_col(1), Grid{"a:1x3 - - b", "c . d e"}},
      {"a tall region grows once", {"a:2x2 - b", "- - c"}, insert_col(1), Grid{"a:2x3 - - b", "- - - c"}},
      {"just left of an anchor", {"a b:1x2 -"}, insert_col(1), Grid{"a . b:1x2 -"}},
      {"past the end", {"a b c"}, insert_col(4), "column index 4 out of range 0..=3"},
  });
}

TEST(TableDeleteRow, ShrinksOrMovesTheRegionsThroughIt) {
  // Deleting the anchor's row moves the anchor with its text to the next row, so a|b:3x1 becomes
  // a|b:2x1 beside y. A 2x2 region losing either row stays a region of 1x2. The index is checked
  // before the rule on the last row, so index 5 in a one-row table gets the range message.
  expect_edits({
      {"the anchor row of a tall region", {"a|b:3x1 x", "- y", "- z"}, delete_row(0), Grid{"a|b:2x1 y", "- z"}},
      {"through a region", {"a:3x1 x", "- y", "- z"}, delete_row(1), Grid{"a:2x1 x", "- z"}},
      {"the last row of a wide region", {"a:2x2 - x", "- - y", "b c z"}, delete_row(1), Grid{"a:1x2 - x", "b c z"}},
      {"the anchor row of a square region", {"a:2x2 - x", "- - y"}, delete_row(0), Grid{"a:1x2 - y"}},
      {"plain cells", {"a b", "c d"}, delete_row(0), Grid{"c d"}},
      {"out of range before the only row", {"a"}, delete_row(5), "row index 5 out of range 0..1"},
      {"the only row", {"a b"}, delete_row(0), "cannot delete the only row"},
  });
}

TEST(TableDeleteCol, ShrinksOrMovesTheRegionsThroughIt) {
  // Deleting column 0 of a:2x3 moves a one column right, where it ends up in column 0 again as
  // 2x2. Here too the range is checked before the rule on the only column.
  expect_edits({
      {"the anchor column of a wide region", {"a:2x3 - -", "- - -"}, delete_col(0), Grid{"a:2x2 -", "- -"}},
      {"through a region", {"a:1x3 - -", "b c d"}, delete_col(1), Grid{"a:1x2 -", "b d"}},
      {"the last column of a region", {"a:2x2 - x", "- - y"}, delete_col(1), Grid{"a:2x1 x", "- y"}},
      {"out of range before the only column", {"a", "b"}, delete_col(1), "column index 1 out of range 0..1"},
      {"the only column", {"a", "b"}, delete_col(0), "cannot delete the only column"},
  });
}

TEST(TableRowsAndCols, NewOnesTakeTheSizeOfTheirSource) {
  Table t = grid({"a b", "c d"});
  t.rows = {{10}, {20}};
  t.cols = {{30}, {40}};
  // A new row copies the height of the row before it, or of the first row when inserted at 0, and
  // columns do likewise. Heights go 10,20 to 10,10,20 to 10,10,20,20; widths go 30,40 to 30,40,40
  // to 30,30,40,40. The table grows, as no other entry gives up space.
  ASSERT_EQ(t.insert_row(0), std::nullopt);
  ASSERT_EQ(t.insert_row(3), std::nullopt);
  ASSERT_EQ(t.insert_col(2), std::nullopt);
  ASSERT_EQ(t.insert_col(1), std::nullopt);
  EXPECT_EQ(t.rows, (std::vector<model_prisk::table::RowSpec>{{10}, {10}, {20}, {20}}));
  EXPECT_EQ(t.cols, (std::vector<model_prisk::table::ColSpec>{{30}, {30}, {40}, {40}}));
  // The size of a deleted entry is dropped and not shared among the rest.
  ASSERT_EQ(t.delete_row(1), std::nullopt);
  ASSERT_EQ(t.delete_col(3), std::nullopt);
  EXPECT_EQ(t.rows, (std::vector<model_prisk::table::RowSpec>{{10}, {20}, {20}}));
  EXPECT_EQ(t.cols, (std::vector<model_prisk::table::ColSpec>{{30}, {30}, {40}}));
}

TEST(TableRowsAndCols, FormattingTravelsWithTheCells) {
  Table t = grid({"a:2x1 b", "- c"});
  t.cells[0][0].fill = Fill{Color{}};
  t.cells[0][0].text.props.wrap = false;
  // Index 1 lies inside the region, so it grows from 2x1 to 3x1 and the new cell at 1,0 is
  // covered.
  ASSERT_EQ(t.insert_row(1), std::nullopt);
  // The covered copy below the anchor keeps its formatting but none of its text.
  EXPECT_EQ(t.cells[1][0].fill, t.cells[0][0].fill);
  EXPECT_FALSE(t.cells[1][0].text.props.wrap);
  // A copy, not a reference: the deletion below removes the row that holds this cell.
  const auto anchor = t.cells[0][0];
  ASSERT_EQ(t.delete_row(0), std::nullopt);
  // The moved anchor must equal the old one in every field except the span, which falls from 3 to
  // 2 with the deleted row.
  auto moved = anchor;
  moved.row_span = 2;
  EXPECT_EQ(t.cells[0][0], moved);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
