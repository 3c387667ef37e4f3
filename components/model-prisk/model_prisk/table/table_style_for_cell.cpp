// The formatting a table's built-in style lends one of its cells.
#include "model_prisk/table/builtin_table_style.hpp"
#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

CellStyle Table::style_cell(std::size_t row, std::size_t col) const {
  // Only built-in styles are resolved here; any other style id gives the empty style.
  const TableStyleDef* style = style_id ? builtin_table_style(*style_id) : nullptr;
  if (!style) return CellStyle{};
  return style->cell(look, rows.size(), cols.size(), row, col);
}

}  // namespace model_prisk::table
