#pragma once
// Every cell of a table styled in one pass: each cell is layered once and settles its edges
// against the layerings beside it, where styling cells one at a time layers each cell again for
// itself and for each of its neighbours. The results equal the per-cell ones.
#include <cstdint>
#include <vector>

#include "model_prisk/table/cell_style.hpp"
#include "model_prisk/table/table.hpp"
#include "model_prisk/table/table_look.hpp"
#include "model_prisk/table/table_style_def.hpp"

namespace model_prisk::table {

// What `style.cell(look, rows, cols, row, col)` gives each cell, by row then column.
std::vector<std::vector<CellStyle>> style_cells(const TableStyleDef& style, TableLook look, std::uint64_t rows,
                                                std::uint64_t cols);

// What `table.style_cell(row, col)` gives each cell of its rows × cols grid, by row then column,
// the table's style looked up once.
std::vector<std::vector<CellStyle>> style_cells(const Table& table);

}  // namespace model_prisk::table
