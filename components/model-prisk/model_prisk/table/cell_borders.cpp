#include "model_prisk/table/cell_borders.hpp"

namespace model_prisk::table {

bool CellBorders::is_empty() const { return !left && !right && !top && !bottom && !diag_down && !diag_up; }

}  // namespace model_prisk::table

JSON_CODEC_DEFINE(model_prisk::table::CellBorders)
