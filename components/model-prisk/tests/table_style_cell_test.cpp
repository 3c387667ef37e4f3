/*
 * Checks how a table style turns into the look of one cell. The parts that apply to a cell, chosen
 * by the look flags and its position, are laid over each other in a fixed order. raw_cell gives
 * that layered result with a precedence on each edge, while cell also settles edges shared with
 * neighbours and puts the background behind cells without a fill. Small numbered colours show
 * which part won.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core_model/color.hpp"
#include "core_model/rgb.hpp"
#include "model_prisk/table/table_style_def.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::table::CellStyle;
using model_prisk::table::TableLook;
using model_prisk::table::TableStyleDef;

// Only the red channel varies, so the number alone identifies a colour in the expectations below.
Color rgb(std::uint8_t r) { return Rgb{r, 0, 0}; }
Fill solid(std::uint8_t r) { return rgb(r); }
Line line(std::uint8_t r) { return Line{.fill = solid(r)}; }
// A line whose fill is explicitly None, which is not the same as no line: it can override a
// visible line from a lower layer.
Line none_line() { return Line{.fill = Fill::None{}}; }

// Each part sets a distinct text colour, so the last applying layer shows in the cell.
TableStyleDef tagged() {
  TableStyleDef s = TableStyleDef::create("{T}", "tagged");
  std::uint8_t tag = 1;
  // The list follows the layering order, lowest first, and the tags 1 to 13 in the cases below
  // depend on it. Pointers are used so that the loop writes into s itself.
  for (auto* p : {&s.whole, &s.band1_v, &s.band2_v, &s.band1_h, &s.band2_h, &s.last_col, &s.first_col, &s.last_row,
                  &s.first_row, &s.se_cell, &s.sw_cell, &s.ne_cell, &s.nw_cell}) {
    p->text_color = rgb(tag++);
  }
  return s;
}

TEST(TableStyleCell, EmptyStyleGivesEmptyCells) {
  const TableStyleDef s = TableStyleDef::create("a", "");
  const TableLook all{true, true, true, true, true, true};
  for (std::uint64_t r = 0; r < 3; ++r)
    for (std::uint64_t c = 0; c < 3; ++c) EXPECT_EQ(s.cell(all, 3, 3, r, c), CellStyle{});
}

TEST(TableStyleCell, LastApplyingLayerWins) {
  const TableStyleDef s = tagged();
  // Banding starts after the header: with first_row on, row 1 is the first banded row (tag 4) and
  // row 2 the second (tag 5). Likewise column 1 of 3 is band2V by itself but band1V once first_col
  // is on. A corner part needs both its row and its column flag. In a 1x1 table the single cell is
  // every corner at once, and nwCell, the last layer, wins with 13.
  struct Case {
    TableLook look;
    std::uint64_t rows, cols, row, col;
    std::uint8_t tag;  // whole 1, band1V 2, band2V 3, band1H 4, band2H 5, lastCol 6, firstCol 7,
                       // lastRow 8, firstRow 9, seCell 10, swCell 11, neCell 12, nwCell 13
    std::uint64_t top_precedence = 0;
  } cases[] = {
      {{.first_row = true, .band_rows = true}, 3, 3, 0, 1, 9},
      {{.first_row = true, .band_rows = true}, 3, 3, 1, 1, 4},
      {{.first_row = true, .band_rows = true}, 3, 3, 2, 1, 5},
      {{.first_row = true, .last_row = true, .band_rows = true}, 3, 3, 2, 1, 8},
      {{true, true, true, true, true, true}, 1, 1, 0, 0, 13},
      {{.first_col = true, .last_col = true, .band_cols = true}, 2, 2, 1, 1, 6},
      {{.band_cols = true}, 2, 3, 1, 1, 3},
      {{.first_col = true, .band_cols = true}, 2, 3, 1, 1, 2},
      {{true, true, true, true, false, false}, 3, 3, 2, 2, 10},
      {{true, true, true, true, false, false}, 3, 3, 2, 0, 11},
      {{true, true, true, true, false, false}, 3, 3, 0, 2, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(s.cell(c.look, c.rows, c.cols, c.row, c.col).text_color, rgb(c.tag))
        << c.rows << "x" << c.cols << " at " << c.row << "," << c.col;
  }
}

TEST(TableStyleCell, ColumnBandReachesFirstRowCellsWithItsInsideLines) {
  TableStyleDef s = TableStyleDef::create("a", "");
  // The column band sets properties that first_row leaves alone, so the header cell must show bold
  // from the band and the fill from first_row.
  s.band1_v.bold = true;
  s.band1_v.top = line(1);
  s.band1_v.inside_h = line(2);
  s.first_row.fill = solid(3);
  const TableLook look{.first_row = true, .band_cols = true};
  const auto raw = s.raw_cell(look, 3, 2, 0, 0);
  EXPECT_TRUE(raw.style.bold);
  EXPECT_EQ(raw.style.fill, solid(3));
  // Precedence is not the tag used in tagged(): the column band ranks 2 here, while first_row
  // ranks 7 in the next test and has tag 9.
  EXPECT_EQ(raw.top.precedence, 2u);
  // The header cell lies outside the band's own rows, so its top edge takes inside_h and not the
  // band's outer top.
  EXPECT_EQ(raw.top.line, line(2));
  // Row 1 is the band's first row: its top edge is the band's outer top line.
  EXPECT_EQ(s.raw_cell(look, 3, 2, 1, 0).top.line, line(1));
}

TEST(TableStyleCell, NoneLineOfHigherLayerClearsBothSidesOfTheEdge) {
  TableStyleDef s = TableStyleDef::create("a", "");
  s.whole.inside_h = line(1);
  s.first_row.bottom = none_line();
  const TableLook look{.first_row = true};
  EXPECT_EQ(s.raw_cell(look, 3, 2, 0, 0).bottom.precedence, 7u);
  EXPECT_FALSE(s.cell(look, 3, 2, 0, 0).borders.bottom);
  EXPECT_FALSE(s.cell(look, 3, 2, 1, 0).borders.top);
  // The edge between rows 1 and 2 is untouched by first_row, so the inside line of whole stays.
  EXPECT_EQ(s.cell(look, 3, 2, 1, 0).borders.bottom, line(1));
  // Outer edges of the table keep no line: whole sets no outer lines.
  EXPECT_FALSE(s.cell(look, 3, 2, 2, 0).borders.bottom);
}

TEST(TableStyleCell, EqualPrecedenceKeepsEachCellsOwnLine) {
  TableStyleDef s = TableStyleDef::create("a", "");
  // The two column bands meet at one edge with equal rank and different lines. Neither replaces
  // the other, so the result does not depend on which cell is asked first.
  s.band1_v.right = line(1);
  s.band2_v.left = line(2);
  const TableLook look{.band_cols = true};
  EXPECT_EQ(s.cell(look, 1, 2, 0, 0).borders.right, line(1));
  EXPECT_EQ(s.cell(look, 1, 2, 0, 1).borders.left, line(2));
}

TEST(TableStyleCell, NoneFillTakesTheBackgroundAndItalicIsIgnored) {
  TableStyleDef s = TableStyleDef::create("a", "");
  s.whole.fill = solid(1);
  s.first_row.fill = Fill::None{};
  s.first_row.italic = true;
  const TableLook look{.first_row = true};
  // Without a background, an explicit None fill hides the fill of whole and leaves the cell with
  // none. The italic flag must leave no trace either, or the comparison with a default CellStyle
  // would fail.
  EXPECT_EQ(s.cell(look, 2, 1, 0, 0), CellStyle{});
  EXPECT_EQ(s.cell(look, 2, 1, 1, 0).fill, solid(1));
  // The background shows only where the layered fill is None: row 0 turns to 9, and row 1 keeps
  // its own 1.
  s.background = solid(9);
  EXPECT_EQ(s.cell(look, 2, 1, 0, 0).fill, solid(9));
  EXPECT_EQ(s.cell(look, 2, 1, 1, 0).fill, solid(1));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
