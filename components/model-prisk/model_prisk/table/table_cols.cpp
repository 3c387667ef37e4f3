// Inserting and deleting grid columns.
#include "model_prisk/table/anchor_map.hpp"
#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

Refusal Table::insert_col(std::size_t at) {
  if (auto fault = validate()) return fault;
  const std::size_t m = cols.size();
  if (at > m) return "column index " + std::to_string(at) + " out of range 0..=" + std::to_string(m);

  const std::size_t source = at == 0 ? 0 : at - 1;
  // A column inside a region that begins left of it is covered by that region, which grows by one
  // column once every row has been looked at.
  std::vector<bool> covered(cells.size(), false);
  std::vector<CellPos> widened;
  if (at > 0 && at < m) {
    const AnchorMap anchors(*this);
    for (std::size_t r = 0; r < cells.size(); ++r) {
      const CellPos a = anchors.at(r, at);
      if (a.col >= at) continue;
      covered[r] = true;
      if (a.row == r) widened.push_back(a);  // once per region, at its first row
    }
  }
  for (const CellPos& a : widened) ++cells[a.row][a.col].col_span;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    TableCell fresh = TableCell::blank_like(cells[r][source]);
    fresh.covered = covered[r];
    cells[r].insert(cells[r].begin() + static_cast<std::ptrdiff_t>(at), std::move(fresh));
  }
  const ColSpec copied = cols[source];
  cols.insert(cols.begin() + static_cast<std::ptrdiff_t>(at), copied);
  return std::nullopt;
}

Refusal Table::delete_col(std::size_t at) {
  if (auto fault = validate()) return fault;
  const std::size_t m = cols.size();
  if (at >= m) return "column index " + std::to_string(at) + " out of range 0.." + std::to_string(m);
  if (m == 1) return "cannot delete the only column";

  const AnchorMap anchors(*this);
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const CellPos a = anchors.at(r, at);
    // Each region once, at its first row; a plain cell simply goes with its column.
    if (a.row != r || cells[a.row][a.col].col_span < 2) continue;
    TableCell& anchor = cells[a.row][a.col];
    if (a.col < at) {
      --anchor.col_span;
    } else {
      // The region loses its first column: the cell right of it takes over as anchor.
      TableCell moved = anchor;
      --moved.col_span;
      moved.covered = false;
      cells[r][at + 1] = std::move(moved);
    }
  }
  cols.erase(cols.begin() + static_cast<std::ptrdiff_t>(at));
  for (auto& row : cells) row.erase(row.begin() + static_cast<std::ptrdiff_t>(at));
  return std::nullopt;
}

}  // namespace model_prisk::table
