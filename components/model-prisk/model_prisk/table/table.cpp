/*
 * Builds a grid, finds the anchor behind a position and totals the sizes. Creation shares out the
 * frame with the even split, so rows, columns and cells start with matching counts. The anchor
 * search reads only spans and covered flags and checks nothing else about the grid.
 */
#include "model_prisk/table/table.hpp"

#include <algorithm>

#include "base/exact.hpp"
#include "model_prisk/table/sizes.hpp"

namespace model_prisk::table {

namespace {

// Adds in 128 bits and clamps once at the end, so a large positive and a large negative size can
// still cancel out.
Emu saturated_sum(auto const& entries, auto size_of) {
  base::i128 sum = 0;
  for (const auto& s : entries) sum += size_of(s);
  return base::saturate_i64(sum);
}

}  // namespace

Table Table::create(std::size_t rows, std::size_t cols, Emu width, Emu height) {
  const std::size_t n = rows == 0 ? 1 : rows;
  const std::size_t m = cols == 0 ? 1 : cols;
  Table t;
  for (Emu h : split_evenly(height, n)) t.rows.push_back(RowSpec{h});
  for (Emu w : split_evenly(width, m)) t.cols.push_back(ColSpec{w});
  t.cells.assign(n, std::vector<TableCell>(m, TableCell::create()));
  t.style_id = std::string(default_style_id);
  t.look.first_row = true;
  t.look.band_rows = true;
  return t;
}

void Table::normalize() {
  for (auto& row : cells)
    for (auto& cell : row) cell.text.normalize();
}

CellPos Table::anchor_of(std::size_t row, std::size_t col) const {
  // Positions beyond the lists hold no cell, so the scan starts at the last one that does.
  if (cells.empty()) return {row, col};
  // Only the starting index is clamped; distances are still measured from the requested position.
  // For row 5 in a grid of 3 rows the scan starts at row 2, where a cell needs a row_span above 3
  // to match.
  for (std::size_t i = std::min(row, cells.size() - 1) + 1; i-- > 0;) {
    const auto& cells_of_row = cells[i];
    if (cells_of_row.empty()) continue;
    for (std::size_t j = std::min(col, cells_of_row.size() - 1) + 1; j-- > 0;) {
      // A 2 × 3 anchor at (1, 1) holds (2, 3), as 2 > 1 and 3 > 2, but not (3, 1), as 2 > 2 fails.
      const TableCell& c = cells_of_row[j];
      // i + span > row, written so that no sum can wrap.
      if (!c.covered && c.row_span > row - i && c.col_span > col - j) return {i, j};
    }
  }
  return {row, col};
}

Emu Table::width() const {
  return saturated_sum(cols, [](const ColSpec& c) { return c.width; });
}

Emu Table::height() const {
  return saturated_sum(rows, [](const RowSpec& r) { return r.height; });
}

Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;
bool Table::operator==(const Table&) const = default;

}  // namespace model_prisk::table

JSON_CODEC_DEFINE(model_prisk::table::Table)
