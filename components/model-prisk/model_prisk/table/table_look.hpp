#pragma once
// TableLook: which parts of the table's style apply (header row, first column, total row, last
// column, row bands, column bands). Only the flags that are on are written; {} when all are off.
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace model_prisk::table {

struct TableLook {
  bool first_row = false;
  bool first_col = false;
  bool last_row = false;
  bool last_col = false;
  bool band_rows = false;
  bool band_cols = false;
  bool operator==(const TableLook&) const = default;
};

}  // namespace model_prisk::table

template <>
struct json::Record<model_prisk::table::TableLook> {
  using T = model_prisk::table::TableLook;
  static constexpr std::string_view name = "TableLook";
  static constexpr auto members = json::Members{json::defaulted("firstRow", &T::first_row, json::omit_if_false),
                                                json::defaulted("firstCol", &T::first_col, json::omit_if_false),
                                                json::defaulted("lastRow", &T::last_row, json::omit_if_false),
                                                json::defaulted("lastCol", &T::last_col, json::omit_if_false),
                                                json::defaulted("bandRows", &T::band_rows, json::omit_if_false),
                                                json::defaulted("bandCols", &T::band_cols, json::omit_if_false)};
};
JSON_CODEC(model_prisk::table::TableLook);
