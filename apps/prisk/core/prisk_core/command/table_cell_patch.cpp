/*
 * Writes a patch into one cell in place: fill and borders go through Tristate, which can also
 * clear them, while text direction, anchor and margins are assigned only when present and so
 * cannot be removed.
 */
#include "prisk_core/command/table_cell_patch.hpp"

namespace prisk_core::command {

void TableCellPatch::apply_to(model_prisk::table::TableCell& cell) const {
  fill.apply_to(cell.fill);
  left.apply_to(cell.borders.left);
  right.apply_to(cell.borders.right);
  top.apply_to(cell.borders.top);
  bottom.apply_to(cell.borders.bottom);
  diag_down.apply_to(cell.borders.diag_down);
  diag_up.apply_to(cell.borders.diag_up);
  if (vert) cell.text.props.vert = *vert;
  if (anchor) cell.text.props.anchor = *anchor;
  if (margins) cell.text.props.insets = *margins;
}

}  // namespace prisk_core::command

JSON_READ_CODEC_DEFINE(prisk_core::command::TableCellPatch)
