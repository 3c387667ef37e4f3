#pragma once
// TableCell: one grid position of a table. A cell that is not covered anchors a region of
// row_span × col_span cells whose top-left cell it is (1 × 1 for a plain cell); a covered cell
// lies inside another cell's region and keeps a text, fill and borders of its own all the same.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/table/cell_borders.hpp"
#include "model_prisk/text/text_body.hpp"

namespace model_prisk::table {

struct TableCell {
  text::TextBody text;
  // The cell's own fill; unset leaves the fill to the table style, unlike a set none fill.
  std::optional<shape::Fill> fill;
  CellBorders borders;
  std::uint32_t row_span = 1;
  std::uint32_t col_span = 1;
  bool covered = false;

  // A plain cell: default body properties, one empty paragraph, no fill, no borders.
  static TableCell create();
  // A plain cell with the source's body properties, fill and borders and one empty paragraph;
  // the source's paragraphs and spans are not taken.
  static TableCell blank_like(const TableCell& source);

  bool operator==(const TableCell&) const = default;
};

}  // namespace model_prisk::table

template <>
struct json::Record<model_prisk::table::TableCell> {
  using T = model_prisk::table::TableCell;
  static constexpr std::string_view name = "TableCell";
  static constexpr auto members = json::Members{
      json::required("text", &T::text),
      json::optional("fill", &T::fill),
      json::defaulted("borders", &T::borders,
                      json::omit_if([](const model_prisk::table::CellBorders& b) { return b.is_empty(); })),
      json::defaulted("rowSpan", &T::row_span, json::omit_if_default),
      json::defaulted("colSpan", &T::col_span, json::omit_if_default),
      json::defaulted("covered", &T::covered, json::omit_if_false)};
};
JSON_CODEC(model_prisk::table::TableCell);
