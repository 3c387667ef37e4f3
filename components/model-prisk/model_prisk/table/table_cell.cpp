/*
 * Makes uncovered 1 × 1 cells; a caller that places one inside a region has to set its covered
 * flag and widen the anchor's span itself.
 */
#include "model_prisk/table/table_cell.hpp"

namespace model_prisk::table {

TableCell TableCell::create() {
  TableCell cell;
  cell.text.normalize();
  return cell;
}

TableCell TableCell::blank_like(const TableCell& source) {
  TableCell cell;
  cell.text.props = source.text.props;
  cell.text.normalize();
  cell.fill = source.fill;
  cell.borders = source.borders;
  return cell;
}

}  // namespace model_prisk::table

JSON_CODEC_DEFINE(model_prisk::table::TableCell)
