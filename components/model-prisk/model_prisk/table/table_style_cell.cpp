// Layering a cell from the style parts that apply to it, and settling its edges against the
// neighbouring cells.
#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "model_prisk/table/table_cell_styles.hpp"
#include "model_prisk/table/table_style_def.hpp"

namespace model_prisk::table {

namespace {

// One applying part, with the region whose outer edges its outer lines draw.
struct Layer {
  const TableStylePart* part;
  std::uint64_t r0, r1, c0, c1;
};

// Sets the edge when the candidate line is set; an unset candidate leaves the lower layer's.
void lay_edge(EdgeLine& edge, const std::optional<shape::Line>& candidate, std::uint64_t precedence) {
  if (!candidate) return;
  edge.precedence = precedence;
  edge.line = candidate;
}

// The neighbour's line when its precedence beats the cell's own (a tie keeps the cell's).
const std::optional<shape::Line>& settle(const EdgeLine& own, const EdgeLine* neighbour) {
  if (neighbour && neighbour->precedence > own.precedence) return neighbour->line;
  return own.line;
}

// A line that paints, or none: a none-filled line draws no border.
std::optional<shape::Line> border(const std::optional<shape::Line>& line) {
  if (line && !std::holds_alternative<shape::Fill::None>(line->fill)) return line;
  return std::nullopt;
}

}  // namespace

RawCellStyle TableStyleDef::raw_cell(TableLook look, std::uint64_t rows, std::uint64_t cols, std::uint64_t row,
                                     std::uint64_t col) const {
  const std::uint64_t fr = look.first_row ? 1 : 0;
  const std::uint64_t fc = look.first_col ? 1 : 0;
  const std::uint64_t last_row_index = rows == 0 ? 0 : rows - 1;
  const std::uint64_t last_col_index = cols == 0 ? 0 : cols - 1;
  const std::uint64_t last_band_row = look.last_row && rows >= 2 ? rows - 2 : last_row_index;
  const std::uint64_t last_band_col = look.last_col && cols >= 2 ? cols - 2 : last_col_index;
  const bool in_first_row = look.first_row && row == 0;
  const bool in_first_col = look.first_col && col == 0;
  const bool in_last_row = look.last_row && rows >= 2 && row == rows - 1;
  const bool in_last_col = look.last_col && cols >= 2 && col == cols - 1;

  // Layers by precedence: a layer's precedence is its position here, from 1. Absent layers are
  // left empty so that positions stay fixed.
  std::array<std::optional<Layer>, 11> layers;
  layers[0] = Layer{&whole, 0, last_row_index, 0, last_col_index};
  if (look.band_cols && fc <= col && col <= last_band_col) {
    const TableStylePart* band = (col - fc) % 2 == 0 ? &band1_v : &band2_v;
    layers[1] = Layer{band, fr, last_band_row, col, col};
  }
  if (look.band_rows && fr <= row && row <= last_band_row) {
    const TableStylePart* band = (row - fr) % 2 == 0 ? &band1_h : &band2_h;
    layers[2] = Layer{band, row, row, fc, last_band_col};
  }
  if (in_last_col) layers[3] = Layer{&last_col, 0, last_row_index, col, col};
  if (in_first_col) layers[4] = Layer{&first_col, 0, last_row_index, 0, 0};
  if (in_last_row) layers[5] = Layer{&last_row, last_row_index, last_row_index, 0, last_col_index};
  if (in_first_row) layers[6] = Layer{&first_row, 0, 0, 0, last_col_index};
  if (in_last_row && in_last_col) layers[7] = Layer{&se_cell, row, row, col, col};
  if (in_last_row && in_first_col) layers[8] = Layer{&sw_cell, row, row, 0, 0};
  if (in_first_row && in_last_col) layers[9] = Layer{&ne_cell, row, row, col, col};
  if (in_first_row && in_first_col) layers[10] = Layer{&nw_cell, row, row, col, col};

  RawCellStyle raw;
  for (std::uint64_t i = 0; i < layers.size(); ++i) {
    if (!layers[i]) continue;
    const Layer& layer = *layers[i];
    const TableStylePart& p = *layer.part;
    const std::uint64_t precedence = i + 1;
    if (p.fill) raw.style.fill = *p.fill;
    if (p.bold) raw.style.bold = *p.bold;
    if (p.text_color) raw.style.text_color = p.text_color;
    lay_edge(raw.left, col == layer.c0 ? p.left : p.inside_v, precedence);
    lay_edge(raw.right, col == layer.c1 ? p.right : p.inside_v, precedence);
    lay_edge(raw.top, row == layer.r0 ? p.top : p.inside_h, precedence);
    lay_edge(raw.bottom, row == layer.r1 ? p.bottom : p.inside_h, precedence);
  }
  return raw;
}

namespace {

// The cell's resolved formatting from its own layering and its neighbours' (none past the table's
// edge).
CellStyle resolved(const RawCellStyle& own, const RawCellStyle* left, const RawCellStyle* right,
                   const RawCellStyle* above, const RawCellStyle* below, const std::optional<shape::Fill>& background) {
  CellStyle style = own.style;
  style.borders.left = border(settle(own.left, left ? &left->right : nullptr));
  style.borders.right = border(settle(own.right, right ? &right->left : nullptr));
  style.borders.top = border(settle(own.top, above ? &above->bottom : nullptr));
  style.borders.bottom = border(settle(own.bottom, below ? &below->top : nullptr));
  if (std::holds_alternative<shape::Fill::None>(style.fill) && background) {
    style.fill = *background;
  }
  return style;
}

}  // namespace

CellStyle TableStyleDef::cell(TableLook look, std::uint64_t rows, std::uint64_t cols, std::uint64_t row,
                              std::uint64_t col) const {
  const RawCellStyle own = raw_cell(look, rows, cols, row, col);
  // Each neighbour is layered by itself; its own neighbours play no part.
  const auto neighbour = [&](bool exists, std::uint64_t r, std::uint64_t c) {
    return exists ? std::optional<RawCellStyle>(raw_cell(look, rows, cols, r, c)) : std::nullopt;
  };
  const auto left = neighbour(col > 0, row, col - 1);
  const auto right = neighbour(col + 1 < cols, row, col + 1);
  const auto above = neighbour(row > 0, row - 1, col);
  const auto below = neighbour(row + 1 < rows, row + 1, col);
  const auto at = [](const std::optional<RawCellStyle>& raw) { return raw ? &*raw : nullptr; };
  return resolved(own, at(left), at(right), at(above), at(below), background);
}

std::vector<std::vector<CellStyle>> style_cells(const TableStyleDef& style, TableLook look, std::uint64_t rows,
                                                std::uint64_t cols) {
  // Every cell is layered once; each then settles its edges against the layerings beside it.
  std::vector<RawCellStyle> raw;
  raw.reserve(rows * cols);
  for (std::uint64_t r = 0; r < rows; ++r)
    for (std::uint64_t c = 0; c < cols; ++c) raw.push_back(style.raw_cell(look, rows, cols, r, c));
  const auto at = [&](std::uint64_t r, std::uint64_t c) { return &raw[r * cols + c]; };

  std::vector<std::vector<CellStyle>> out(rows);
  for (std::uint64_t r = 0; r < rows; ++r) {
    out[r].reserve(cols);
    for (std::uint64_t c = 0; c < cols; ++c)
      out[r].push_back(resolved(*at(r, c), c > 0 ? at(r, c - 1) : nullptr, c + 1 < cols ? at(r, c + 1) : nullptr,
                                r > 0 ? at(r - 1, c) : nullptr, r + 1 < rows ? at(r + 1, c) : nullptr,
                                style.background));
  }
  return out;
}

}  // namespace model_prisk::table
