#pragma once
// TableStyleDef: a table style — an id (a braced GUID by convention, not enforced), a display
// name, thirteen formatting parts, one per table region, and an optional background fill — and
// the resolution of one cell's formatting from the parts that apply under the table's look.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/table/cell_style.hpp"
#include "model_prisk/table/cell_style_raw.hpp"
#include "model_prisk/table/table_look.hpp"
#include "model_prisk/table/table_style_part.hpp"

namespace model_prisk::table {

struct TableStyleDef {
  std::string id;
  std::string name;
  TableStylePart whole;  // every cell; element name "wholeTbl"
  TableStylePart band1_h;
  TableStylePart band2_h;
  TableStylePart band1_v;
  TableStylePart band2_v;
  TableStylePart last_col;
  TableStylePart first_col;
  TableStylePart last_row;
  TableStylePart first_row;
  TableStylePart se_cell;
  TableStylePart sw_cell;
  TableStylePart ne_cell;
  TableStylePart nw_cell;
  std::optional<shape::Fill> background;  // for cells that no part gives a fill

  // A style with the given texts, every part empty and no background.
  static TableStyleDef create(std::string_view id, std::string_view name);

  // The part named by its element name ("wholeTbl", "band1H", ... "nwCell"), matched exactly;
  // none for any other text.
  const TableStylePart* part(std::string_view element) const;
  TableStylePart* part_mut(std::string_view element);

  // The cell at grid position (row, col) of a rows × cols table, layered from the parts that
  // apply to it; its edges carry the precedence of the layer that set them.
  RawCellStyle raw_cell(TableLook look, std::uint64_t rows, std::uint64_t cols, std::uint64_t row,
                        std::uint64_t col) const;

  // The cell's resolved formatting: its layering, each edge settled against the neighbour that
  // shares it (the higher precedence wins; the cell's own line at a tie), the background for a
  // cell left without a fill, and only lines that paint as borders.
  CellStyle cell(TableLook look, std::uint64_t rows, std::uint64_t cols, std::uint64_t row, std::uint64_t col) const;

  bool operator==(const TableStyleDef&) const = default;
};

}  // namespace model_prisk::table

template <>
struct json::Record<model_prisk::table::TableStyleDef> {
  using T = model_prisk::table::TableStyleDef;
  static constexpr std::string_view name = "TableStyleDef";
  static constexpr auto members = json::Members{json::required("id", &T::id),
                                                json::required("name", &T::name),
                                                json::defaulted("whole", &T::whole),
                                                json::defaulted("band1H", &T::band1_h, json::omit_if_default),
                                                json::defaulted("band2H", &T::band2_h, json::omit_if_default),
                                                json::defaulted("band1V", &T::band1_v, json::omit_if_default),
                                                json::defaulted("band2V", &T::band2_v, json::omit_if_default),
                                                json::defaulted("lastCol", &T::last_col, json::omit_if_default),
                                                json::defaulted("firstCol", &T::first_col, json::omit_if_default),
                                                json::defaulted("lastRow", &T::last_row, json::omit_if_default),
                                                json::defaulted("firstRow", &T::first_row, json::omit_if_default),
                                                json::defaulted("seCell", &T::se_cell, json::omit_if_default),
                                                json::defaulted("swCell", &T::sw_cell, json::omit_if_default),
                                                json::defaulted("neCell", &T::ne_cell, json::omit_if_default),
                                                json::defaulted("nwCell", &T::nw_cell, json::omit_if_default),
                                                json::optional("background", &T::background)};
};
JSON_CODEC(model_prisk::table::TableStyleDef);
