#pragma once
// CellStyle: the formatting a table style gives one cell once every applying layer is laid on
// and every edge is settled against the neighbouring cell. The default value is the empty style:
// none fill, no text colour, no borders, not bold.
#include <optional>

#include "core_model/color.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/table/cell_borders.hpp"

namespace model_prisk::table {

struct CellStyle {
  shape::Fill fill = shape::Fill::None{};
  std::optional<core_model::color::Color> text_color;
  CellBorders borders;  // the diagonals stay unset
  bool bold = false;
  bool operator==(const CellStyle&) const = default;
};

}  // namespace model_prisk::table
