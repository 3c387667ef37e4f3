#include "model_prisk/table/anchor_map.hpp"

#include <algorithm>

#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

AnchorMap::AnchorMap(const Table& table) : cols_(table.cols.size()) {
  const std::size_t rows = table.rows.size();
  anchors_.resize(rows * cols_);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < cols_; ++c) anchors_[r * cols_ + c] = {r, c};
  // In a sound table every cell lies in exactly one region, so each entry is written once. The
  // bounds only keep a table that is not sound from taking the map outside its lists.
  for (std::size_t r = 0; r < std::min(rows, table.cells.size()); ++r) {
    const auto& row = table.cells[r];
    for (std::size_t c = 0; c < std::min(cols_, row.size()); ++c) {
      const TableCell& cell = row[c];
      if (cell.covered) continue;
      const std::size_t last_row = r + std::min<std::size_t>(cell.row_span, rows - r);
      const std::size_t last_col = c + std::min<std::size_t>(cell.col_span, cols_ - c);
      for (std::size_t i = r; i < last_row; ++i)
        for (std::size_t j = c; j < last_col; ++j) anchors_[i * cols_ + j] = {r, c};
    }
  }
}

}  // namespace model_prisk::table
