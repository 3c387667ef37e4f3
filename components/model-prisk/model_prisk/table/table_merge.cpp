// Merging a rectangle of cells into one region and splitting a region into plain cells.
#include <utility>

#include "model_prisk/table/anchor_map.hpp"
#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

namespace {

std::vector<text::TextParagraph> one_empty_paragraph() { return std::vector<text::TextParagraph>(1); }

}  // namespace

// Works in two phases: every check runs first on the unchanged grid, then the texts are gathered,
// the whole rectangle is reset to covered cells and its top-left cell is made the anchor.
Refusal Table::merge(std::size_t row, std::size_t col, std::size_t rows_n, std::size_t cols_n) {
  if (auto fault = validate()) return fault;
  // Written as differences so that no index sum can wrap.
  if (rows_n == 0 || cols_n == 0 || rows_n > rows.size() || row > rows.size() - rows_n || cols_n > cols.size() ||
      col > cols.size() - cols_n)
    return "cell range " + CellPos{row, col}.text() + " " + std::to_string(rows_n) + "×" + std::to_string(cols_n) +
           " out of the table";
  if (rows_n * cols_n < 2) return "merging needs at least two cells";
  const std::size_t last_row = row + rows_n;
  const std::size_t last_col = col + cols_n;
  // Built once for the whole check, which changes no cell, so its anchors stay valid throughout
  // the loop.
  const AnchorMap anchors(*this);
  for (std::size_t r = row; r < last_row; ++r) {
    for (std::size_t c = col; c < last_col; ++c) {
      const CellPos a = anchors.at(r, c);
      const TableCell& anchor = cells[a.row][a.col];
      // Each region touched must lie wholly inside the rectangle. Merging columns 0 and 1 of a row
      // whose cell at column 1 spans 2 columns is refused, since 2 > 2 − 1.
      if (a.row < row || a.col < col || anchor.row_span > last_row - a.row || anchor.col_span > last_col - a.col)
        return "cell " + CellPos{r, c}.text() + " is part of a larger merged region";
    }
  }

  // The paragraphs of every uncovered cell that holds text, in reading order; the regions inside
  // the rectangle are absorbed.
  std::vector<text::TextParagraph> gathered;
  // This pass must finish before the next one, which overwrites the paragraphs and the covered
  // flags it reads.
  for (std::size_t r = row; r < last_row; ++r) {
    for (std::size_t c = col; c < last_col; ++c) {
      TableCell& cell = cells[r][c];
      if (cell.covered || cell.text.is_empty()) continue;
      for (auto& p : cell.text.paragraphs) gathered.push_back(std::move(p));
    }
  }
  // The reset includes the future anchor and clears the spans of absorbed regions, because a
  // covered cell must be 1 × 1. Body properties, fill and borders stay with each cell.
  for (std::size_t r = row; r < last_row; ++r) {
    for (std::size_t c = col; c < last_col; ++c) {
      TableCell& cell = cells[r][c];
      cell.text.paragraphs = one_empty_paragraph();
      cell.row_span = 1;
      cell.col_span = 1;
      cell.covered = true;
    }
  }
  TableCell& anchor = cells[row][col];
  // When no cell held text the anchor still gets one empty paragraph, so its text is never left
  // without any.
  anchor.text.paragraphs = gathered.empty() ? one_empty_paragraph() : std::move(gathered);
  anchor.row_span = static_cast<std::uint32_t>(rows_n);
  anchor.col_span = static_cast<std::uint32_t>(cols_n);
  anchor.covered = false;
  return std::nullopt;
}

Refusal Table::split(std::size_t row, std::size_t col) {
  if (auto fault = validate()) return fault;
  if (row >= cells.size() || col >= cells[row].size()) return "cell " + CellPos{row, col}.text() + " out of the table";
  const TableCell& anchor = cells[row][col];
  if (anchor.covered || (anchor.row_span == 1 && anchor.col_span == 1))
    return "cell " + CellPos{row, col}.text() + " is not a merged cell";
  // Both ends are taken before the loop, whose first step resets the anchor's own spans through
  // the same cell. A 2 × 3 region at (1, 1) gives ends 3 and 4, both exclusive.
  const std::size_t last_row = row + anchor.row_span;
  const std::size_t last_col = col + anchor.col_span;
  for (std::size_t r = row; r < last_row; ++r) {
    for (std::size_t c = col; c < last_col; ++c) {
      TableCell& cell = cells[r][c];
      cell.covered = false;
      cell.row_span = 1;
      cell.col_span = 1;
    }
  }
  return std::nullopt;
}

}  // namespace model_prisk::table
