#include "web_fixtures/table_tables.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/table/builtin_table_style.hpp"
#include "model_prisk/table/cell_style.hpp"
#include "model_prisk/table/table_cell_styles.hpp"
#include "model_prisk/table/table_look.hpp"
#include "model_prisk/table/table_style_def.hpp"

namespace web_fixtures {
namespace {

namespace table = model_prisk::table;

// One resolved cell: {"fill", "bold", "textColor"?, "borders"}.
std::string cell_json(const table::CellStyle& style) {
  std::string out = "{\"fill\": " + json::to_text(style.fill) + ", \"bold\": " + (style.bold ? "true" : "false");
  if (style.text_color) out += ", \"textColor\": " + json::to_text(*style.text_color);
  return out + ", \"borders\": " + json::to_text(style.borders) + "}";
}

// The first style of each family and the three two-accent styles of the last family.
std::vector<const table::TableStyleDef*> covered_styles() {
  std::vector<const table::TableStyleDef*> out;
  std::string_view family;
  for (const auto& style : table::builtin_table_styles()) {
    const std::string_view name = style.name;
    const auto dash = name.find(" - ");
    const std::string_view own = name.substr(0, dash);
    if (own != family || name.find('/') != std::string_view::npos) out.push_back(&style);
    family = own;
  }
  return out;
}

}  // namespace

std::string table_styles_json() {
  std::string out = "[";
  bool first = true;
  for (const auto& style : table::builtin_table_styles()) {
    out += (first ? "\n  " : ",\n  ") + json::to_text(style);
    first = false;
  }
  return out + "\n]\n";
}

std::string table_cells_json() {
  const std::array<std::pair<std::string_view, table::TableLook>, 4> looks{{
      {"none", {}},
      {"all", {true, true, true, true, true, true}},
      {"firstRowBands", {.first_row = true, .band_rows = true}},
      {"lastRowLastCol", {.last_row = true, .last_col = true}},
  }};
  const std::array<std::pair<std::uint64_t, std::uint64_t>, 2> sizes{{{4, 5}, {1, 1}}};
  std::string out = "[";
  bool first = true;
  for (const auto* style : covered_styles()) {
    for (const auto& [look_name, look] : looks) {
      for (const auto& [rows, cols] : sizes) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += "{\"style\": " + json::to_text(style->id) + ", \"name\": " + json::to_text(style->name) +
               ", \"look\": " + json::to_text(look) + ", \"lookName\": \"" + std::string(look_name) +
               "\", \"rows\": " + std::to_string(rows) + ", \"cols\": " + std::to_string(cols) + ", \"cells\": [";
        const auto cells = table::style_cells(*style, look, rows, cols);
        for (std::uint64_t r = 0; r < rows; ++r) {
          for (std::uint64_t c = 0; c < cols; ++c) {
            out += (r || c ? ",\n    " : "\n    ") + cell_json(cells[r][c]);
          }
        }
        out += "]}";
      }
    }
  }
  return out + "\n]\n";
}

}  // namespace web_fixtures
