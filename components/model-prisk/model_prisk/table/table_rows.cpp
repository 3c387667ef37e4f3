// Inserting and deleting grid rows.
#include "model_prisk/table/anchor_map.hpp"
#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

Refusal Table::insert_row(std::size_t at) {
  if (auto fault = validate()) return fault;
  const std::size_t n = rows.size();
  if (at > n) return "row index " + std::to_string(at) + " out of range 0..=" + std::to_string(n);

  const std::size_t source = at == 0 ? 0 : at - 1;
  std::vector<TableCell> fresh;
  fresh.reserve(cols.size());
  for (const TableCell& cell : cells[source]) fresh.push_back(TableCell::blank_like(cell));
  // A row inside a region that begins above it is covered by that region, which grows by one row;
  // a row at either end, or just above a region's anchor, leaves every region alone.
  if (at > 0 && at < n) {
    const AnchorMap anchors(*this);
    for (std::size_t c = 0; c < fresh.size(); ++c) {
      const CellPos a = anchors.at(at, c);
      if (a.row >= at) continue;
      fresh[c].covered = true;
      if (a.col == c) ++cells[a.row][a.col].row_span;  // once per region, at its first column
    }
  }
  const RowSpec copied = rows[source];
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), copied);
  cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), std::move(fresh));
  return std::nullopt;
}

Refusal Table::delete_row(std::size_t at) {
  if (auto fault = validate()) return fault;
  const std::size_t n = rows.size();
  if (at >= n) return "row index " + std::to_string(at) + " out of range 0.." + std::to_string(n);
  if (n == 1) return "cannot delete the only row";

  const AnchorMap anchors(*this);
  for (std::size_t c = 0; c < cols.size(); ++c) {
    const CellPos a = anchors.at(at, c);
    // Each region once, at its first column; a plain cell simply goes with its row.
    if (a.col != c || cells[a.row][a.col].row_span < 2) continue;
    TableCell& anchor = cells[a.row][a.col];
    if (a.row < at) {
      --anchor.row_span;
    } else {
      // The region loses its first row: the cell below takes over as anchor with the content.
      TableCell moved = anchor;
      --moved.row_span;
      moved.covered = false;
      cells[at + 1][c] = std::move(moved);
    }
  }
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
  cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
  return std::nullopt;
}

}  // namespace model_prisk::table
