// The formatting a table's built-in style lends one of its cells.
#include "model_prisk/table/builtin_table_style.hpp"
#include "model_prisk/table/table.hpp"
#include "model_prisk/table/table_cell_styles.hpp"

namespace model_prisk::table {

CellStyle Table::style_cell(std::size_t row, std::size_t col) const {
  // Only built-in styles are resolved here; any other style id gives the empty style.
  const TableStyleDef* style = style_id ? builtin_table_style(*style_id) : nullptr;
  if (!style) return CellStyle{};
  return style->cell(look, rows.size(), cols.size(), row, col);
}

std::vector<std::vector<CellStyle>> style_cells(const Table& table) {
  const TableStyleDef* style = table.style_id ? builtin_table_style(*table.style_id) : nullptr;
  const std::size_t rows = table.rows.size(), cols = table.cols.size();
  if (!style) return std::vector<std::vector<CellStyle>>(rows, std::vector<CellStyle>(cols));
  return style_cells(*style, table.look, rows, cols);
}

}  // namespace model_prisk::table
