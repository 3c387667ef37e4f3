#pragma once
// Table: the grid of a table shape: a height per row, a width per column, one cell per grid
// position, merged regions told by the cells' spans and covered flags, and the table style with
// the look flags that choose its parts. The shape's frame holds the position and overall size.
//
// A sound table (validate() gives nothing) has at least one row and one column, a cell list of
// exactly rows × cols, no negative size, spans of at least 1 (exactly 1 × 1 on covered cells), and
// regions that lie inside the grid, never overlap, and cover every covered cell.
//
// The editing operations change the table in place and give a message when they refuse. They
// refuse a table that is not sound (with validate()'s message) and every argument they cannot
// honour, each before changing anything, so a refused edit leaves the table as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/refusal.hpp"
#include "model_prisk/table/cell_pos.hpp"
#include "model_prisk/table/cell_style.hpp"
#include "model_prisk/table/col_spec.hpp"
#include "model_prisk/table/row_spec.hpp"
#include "model_prisk/table/table_cell.hpp"
#include "model_prisk/table/table_look.hpp"

namespace model_prisk::table {

using core_model::units::Emu;

// The style a new table gets: "Medium Style 2" in accent 1.
inline constexpr std::string_view default_style_id = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";

struct Table {
  std::vector<RowSpec> rows;
  std::vector<ColSpec> cols;
  std::vector<std::vector<TableCell>> cells;  // row by row; cells[r][c] is cell (r, c)
  std::optional<std::string> style_id;        // none: no style
  TableLook look;

  // ---- the grid (table.cpp, table_validate.cpp) ----

  // rows × cols plain cells (0 counts as 1) sharing out width and height by split_evenly, in the
  // default style with a header row and row bands.
  static Table create(std::size_t rows, std::size_t cols, Emu width, Emu height);

  // The message of the first broken rule of a sound table, or none. Reads only the sizes, spans
  // and covered flags.
  Refusal validate() const;

  // Gives every cell without a paragraph one empty paragraph.
  void normalize();

  // The anchor of the region that holds (row, col): the nearest cell scanning rows upwards and,
  // within each, columns leftwards, that is not covered and whose spans reach (row, col); the
  // position itself when none does. Positions outside the cell lists are skipped, never read.
  CellPos anchor_of(std::size_t row, std::size_t col) const;

  // Sums of the column widths and of the row heights, saturated to the EMU range.
  Emu width() const;
  Emu height() const;

  // ---- editing (table_rows.cpp, table_cols.cpp, table_merge.cpp, table_split_grid.cpp) ----

  // Inserts a row at `at` (0 to the number of rows) made of blank copies of the row above it (of
  // the first row at 0), as high as that row. A region that the new row falls inside grows by one
  // row and covers it.
  Refusal insert_row(std::size_t at);
  // The same for a column, copying the column left of it (the first column at 0).
  Refusal insert_col(std::size_t at);
  // Removes row `at`. A region through it shrinks by one row; a region anchored in it moves its
  // anchor, content and formatting included, one row down.
  Refusal delete_row(std::size_t at);
  // The same for column `at`; a region anchored in it moves its anchor one column right.
  Refusal delete_col(std::size_t at);
  // Merges the rows × cols rectangle whose top-left cell is (row, col) into one region, absorbing
  // the regions inside it; the paragraphs of the cells holding text are gathered in the anchor.
  Refusal merge(std::size_t row, std::size_t col, std::size_t rows, std::size_t cols);
  // Dissolves the region anchored at (row, col) into plain cells; texts stay where they are.
  Refusal split(std::size_t row, std::size_t col);
  // Splits cell (row, col) into a rows × cols grid (1 to 50 each): a merged cell into equal
  // blocks of its region, a plain cell by dividing its row and column, which widens the regions
  // that cross them. Works on a copy, so even a late failure leaves the table as it was.
  Refusal split_grid(std::size_t row, std::size_t col, std::size_t rows, std::size_t cols);

  // Rescales the column widths to `width` and the row heights to `height` (scale_sizes).
  void scale_to(Emu width, Emu height);

  // ---- style ----
  // The formatting the table's style lends one cell is resolved by the table-style module and
  // declared here beside the rest of the table's operations.
  // The formatting that the table's built-in style gives the cell at grid position (row, col);
  // the empty style when the table has no style id or it names no built-in style.
  CellStyle style_cell(std::size_t row, std::size_t col) const;

  // Copies, moves and the destructor reach every cell's text: defined once in the library.
  Table() = default;
  Table(const Table&);
  Table(Table&&) noexcept;
  Table& operator=(const Table&);
  Table& operator=(Table&&) noexcept;
  ~Table();
  // Every field compared; defined once in the library, the comparison of a whole table being large.
  bool operator==(const Table&) const;
};

}  // namespace model_prisk::table

// The reader does not check the grid (validate() does).
template <>
struct json::Record<model_prisk::table::Table> {
  using T = model_prisk::table::Table;
  static constexpr std::string_view name = "Table";
  static constexpr auto members = json::Members{
      json::required("rows", &T::rows), json::required("cols", &T::cols), json::required("cells", &T::cells),
      json::optional("styleId", &T::style_id), json::defaulted("look", &T::look)};
};
JSON_CODEC(model_prisk::table::Table);
