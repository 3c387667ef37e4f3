#pragma once
// RawCellStyle: a cell's layered formatting before its edges are settled against the
// neighbouring cells: fill, text colour and bold in `style` (no borders there), and the four
// edges with the precedence of the layer that set each.
#include "model_prisk/table/cell_style.hpp"
#include "model_prisk/table/edge_line.hpp"

namespace model_prisk::table {

struct RawCellStyle {
  CellStyle style;
  EdgeLine left;
  EdgeLine right;
  EdgeLine top;
  EdgeLine bottom;
  bool operator==(const RawCellStyle&) const = default;
};

}  // namespace model_prisk::table
