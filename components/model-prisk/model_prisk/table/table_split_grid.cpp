// Splitting one cell into a grid of cells.
#include <algorithm>

#include "model_prisk/table/anchor_map.hpp"
#include "model_prisk/table/sizes.hpp"
#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

namespace {

constexpr std::size_t max_split = 50;

void note_once(std::vector<CellPos>& anchors, CellPos a) {
  if (std::find(anchors.begin(), anchors.end(), a) == anchors.end()) anchors.push_back(a);
}

// A merged cell is divided into rows_n × cols_n equal blocks of its own region (its spans are
// multiples of them): the region is dissolved and every block merged again, the top-left one
// gathering the content.
std::optional<std::string> split_merged(Table& t, std::size_t row, std::size_t col, std::size_t rows_n,
                                        std::size_t cols_n) {
  const TableCell& cell = t.cells[row][col];
  const std::size_t h = cell.row_span / rows_n;
  const std::size_t w = cell.col_span / cols_n;
  if (auto fault = t.split(row, col)) return fault;
  if (h == 1 && w == 1) return std::nullopt;
  for (std::size_t a = 0; a < rows_n; ++a)
    for (std::size_t b = 0; b < cols_n; ++b)
      if (auto fault = t.merge(row + a * h, col + b * w, h, w)) return fault;
  return std::nullopt;
}

// A plain cell divides its column into cols_n columns and its row into rows_n rows. The cell keeps
// its content in the top-left part and the other parts are blank; in the other rows and columns,
// whatever crossed the divided column or row grows to span all its parts.
std::optional<std::string> split_plain(Table& t, std::size_t row, std::size_t col, std::size_t rows_n,
                                       std::size_t cols_n) {
  if (cols_n > 1) {
    const auto widths = split_evenly(t.cols[col].width, cols_n);
    t.cols[col].width = widths[0];
    std::vector<ColSpec> added;
    for (std::size_t k = 1; k < widths.size(); ++k) added.push_back(ColSpec{widths[k]});
    t.cols.insert(t.cols.begin() + static_cast<std::ptrdiff_t>(col + 1), added.begin(), added.end());
    // Found before anything changes; they lie at or left of `col`, so the cells inserted right of
    // it move none of them.
    const AnchorMap anchors(t);
    std::vector<CellPos> widened;
    for (std::size_t r = 0; r < t.cells.size(); ++r) {
      TableCell fresh = TableCell::blank_like(t.cells[r][col]);
      if (r != row) {
        fresh.covered = true;
        note_once(widened, anchors.at(r, col));
      }
      t.cells[r].insert(t.cells[r].begin() + static_cast<std::ptrdiff_t>(col + 1), cols_n - 1, fresh);
    }
    for (const CellPos& a : widened) t.cells[a.row][a.col].col_span += static_cast<std::uint32_t>(cols_n - 1);
  }
  if (rows_n > 1) {
    const auto heights = split_evenly(t.rows[row].height, rows_n);
    t.rows[row].height = heights[0];
    std::vector<RowSpec> added;
    for (std::size_t k = 1; k < heights.size(); ++k) added.push_back(RowSpec{heights[k]});
    t.rows.insert(t.rows.begin() + static_cast<std::ptrdiff_t>(row + 1), added.begin(), added.end());
    // The widened grid is sound again; its anchors lie at or above `row`.
    const AnchorMap anchors(t);
    std::vector<TableCell> fresh;
    std::vector<CellPos> lengthened;
    const auto& source = t.cells[row];
    for (std::size_t c = 0; c < source.size(); ++c) {
      fresh.push_back(TableCell::blank_like(source[c]));
      if (c < col || c >= col + cols_n) {
        fresh.back().covered = true;
        note_once(lengthened, anchors.at(row, c));
      }
    }
    t.cells.insert(t.cells.begin() + static_cast<std::ptrdiff_t>(row + 1), rows_n - 1, fresh);
    for (const CellPos& a : lengthened) t.cells[a.row][a.col].row_span += static_cast<std::uint32_t>(rows_n - 1);
  }
  return t.validate();
}

}  // namespace

Refusal Table::split_grid(std::size_t row, std::size_t col, std::size_t rows_n, std::size_t cols_n) {
  if (auto fault = validate()) return fault;
  if (row >= cells.size() || col >= cells[row].size()) return "cell " + CellPos{row, col}.text() + " out of the table";
  const TableCell& cell = cells[row][col];
  if (cell.covered) return "cell " + CellPos{row, col}.text() + " is covered by a merged cell";
  if (rows_n < 1 || rows_n > max_split || cols_n < 1 || cols_n > max_split) return "split into 1–50 rows and columns";
  const bool merged = cell.row_span > 1 || cell.col_span > 1;
  if (merged && (cell.row_span % rows_n != 0 || cell.col_span % cols_n != 0))
    return "a merged cell of " + std::to_string(cell.row_span) + " × " + std::to_string(cell.col_span) +
           " cannot be split into " + std::to_string(rows_n) + " × " + std::to_string(cols_n);

  // The steps below call split, merge and validate on the way; working on a copy keeps the table
  // untouched should any of them refuse part-way.
  Table next = *this;
  auto fault = merged ? split_merged(next, row, col, rows_n, cols_n) : split_plain(next, row, col, rows_n, cols_n);
  if (!fault) *this = std::move(next);
  return fault;
}

}  // namespace model_prisk::table
