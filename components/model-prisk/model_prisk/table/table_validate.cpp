/*
 * Checks a table's grid and returns the message for the first rule broken. Size and shape are
 * settled first because the later loops index the cells by row and column without further checks.
 */
#include <vector>

#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

Refusal Table::validate() const {
  const std::size_t n = rows.size();
  const std::size_t m = cols.size();
  if (n == 0 || m == 0) return "a table needs at least one row and one column";
  bool shaped = cells.size() == n;
  for (std::size_t r = 0; shaped && r < n; ++r) shaped = cells[r].size() == m;
  if (!shaped) return "table cells must be " + std::to_string(n) + " × " + std::to_string(m);
  for (const auto& r : rows)
    if (r.height < 0) return "table sizes must not be negative";
  for (const auto& c : cols)
    if (c.width < 0) return "table sizes must not be negative";

  // Every cell claims the cells of the region it anchors; a cell claimed twice, or an uncovered
  // cell claimed by another, breaks the grid, and a covered cell nobody claims is an orphan.
  std::vector<bool> claimed(n * m, false);
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = 0; c < m; ++c) {
      const TableCell& cell = cells[r][c];
      if (cell.row_span == 0 || cell.col_span == 0)
        return "cell " + CellPos{r, c}.text() + ": spans must be at least 1";
      if (cell.covered) {
        if (cell.row_span != 1 || cell.col_span != 1) return "covered cell " + CellPos{r, c}.text() + " must not span";
        continue;
      }
      // As r < n and c < m, these differences cannot wrap, whereas adding a huge span to r or c
      // could. With 3 rows, a cell at r = 2 may span only 1.
      if (cell.row_span > n - r || cell.col_span > m - c)
        return "cell " + CellPos{r, c}.text() + ": merged region leaves the table";
      for (std::size_t i = r; i < r + cell.row_span; ++i) {
        for (std::size_t j = c; j < c + cell.col_span; ++j) {
          // For example, (0,1) spanning two rows and (1,0) spanning two columns both claim (1,1);
          // the second claim is refused even though that cell is covered.
          if (claimed[i * m + j]) return "cell " + CellPos{i, j}.text() + " is in two merged regions";
          claimed[i * m + j] = true;
          if ((i != r || j != c) && !cells[i][j].covered) return "cell " + CellPos{i, j}.text() + " must be covered";
        }
      }
    }
  }
  // An uncovered cell has claimed at least itself by now, so only a covered one can still be
  // unclaimed.
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < m; ++c)
      if (!claimed[r * m + c]) return "covered cell " + CellPos{r, c}.text() + " belongs to no merged region";
  return std::nullopt;
}

}  // namespace model_prisk::table
