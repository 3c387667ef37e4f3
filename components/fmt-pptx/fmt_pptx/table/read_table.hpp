#pragma once
// A DrawingML table (a:tbl, the graphic data of a slide's table frame) read into the table model:
// look flags and style id, grid, rows of cells with their text, margins, anchor, direction,
// borders and fill, then the merged regions. Faults are absorbed with coded warnings; only an
// empty table gives nothing.
#include <optional>
#include <string_view>

#include "fmt_pptx/table/cell_budget.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/table/table.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::table {

// A table that names no style has none: the def of the presentation's table-style part is the
// style of tables made new, not of tables read without one. Columns past kMaxCols, rows past kMaxRows and rows past
// what `budget` has left are dropped with warn::Code::TableBeyondGrid; the cells built are taken from the budget. None,
// with warn::Code::TableEmpty, for a table without columns or rows.
std::optional<model_prisk::table::Table> read_table(const xml::El& tbl, warn::Warnings& warnings, CellBudget& budget);

}  // namespace fmt_pptx::table
