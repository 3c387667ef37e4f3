/*
 * Declares the table commands as plain structs together with the JSON records that read them.
 * InsertTable names the slide that receives the table; the other commands name an existing table
 * by its shape id and then a cell, a block, a row or column index, or the table as a whole. The
 * structs only carry the request and check no ranges themselves, so indexes and spans have to be
 * tested against the real table when a command is applied. TableCommands lists the structs as one
 * family, and each record takes its name from the matching Kind enumerator.
 */
#pragma once
// The table commands. Cells are named by zero-based row and column; a block of cells by its top-left
// cell and its spans.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/transform.hpp"
#include "model_prisk/table/table_look.hpp"
#include "model_prisk/text/text_body.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/table_cell_patch.hpp"

namespace prisk_core::command {

struct InsertTable {
  model_prisk::NodeId slide;
  // Zero is just the state of a default-built value. Both counts are required in JSON, so there is
  // no default table size.
  std::uint32_t rows = 0;
  std::uint32_t cols = 0;
  // None means the request gives no placement for the table.
  std::optional<model_prisk::shape::Transform> transform;
  // A single id, not a list as in AddSlide, and it is required, so the caller must choose one for
  // the new table.
  std::int64_t new_id = 0;

  bool operator==(const InsertTable&) const = default;
};

struct SetTableCellText {
  model_prisk::NodeId shape;
  std::uint32_t row = 0;
  std::uint32_t col = 0;
  // A complete text body rather than a patch, so the request has to contain all the text and
  // formatting the cell should end up with.
  model_prisk::text::TextBody body;

  bool operator==(const SetTableCellText&) const = default;
};

struct InsertTableRow {
  model_prisk::NodeId shape;
  std::uint32_t index = 0;

  bool operator==(const InsertTableRow&) const = default;
};

// Has the same members as InsertTableRow, but is a type of its own so that the kind alone tells
// whether "index" counts rows or columns.
struct InsertTableCol {
  model_prisk::NodeId shape;
  std::uint32_t index = 0;

  bool operator==(const InsertTableCol&) const = default;
};

struct DeleteTableRow {
  model_prisk::NodeId shape;
  std::uint32_t index = 0;

  bool operator==(const DeleteTableRow&) const = default;
};

// Differs from DeleteTableRow only in its type and record name; "index" is a zero-based column
// here.
struct DeleteTableCol {
  model_prisk::NodeId shape;
  std::uint32_t index = 0;

  bool operator==(const DeleteTableCol&) const = default;
};

struct MergeTableCells {
  model_prisk::NodeId shape;
  std::uint32_t row = 0;
  std::uint32_t col = 0;
  // Spans count cells and include the top-left one. Row 1, column 0 with spans 2 and 3 names rows
  // 1 to 2 and columns 0 to 2, six cells in all.
  std::uint32_t row_span = 0;
  std::uint32_t col_span = 0;

  bool operator==(const MergeTableCells&) const = default;
};

// Gives only the cell and no sizes; a split into a chosen number of parts is SplitTableCellGrid.
struct SplitTableCell {
  model_prisk::NodeId shape;
  std::uint32_t row = 0;
  std::uint32_t col = 0;

  bool operator==(const SplitTableCell&) const = default;
};

struct SplitTableCellGrid {
  model_prisk::NodeId shape;
  std::uint32_t row = 0;
  std::uint32_t col = 0;
  // "rows" and "cols" are how many parts to make, while "row" and "col" say which cell to split.
  // The names differ by one letter and the types are equal, so the compiler will not notice a
  // swap.
  std::uint32_t rows = 0;
  std::uint32_t cols = 0;

  bool operator==(const SplitTableCellGrid&) const = default;
};

struct SetTableCellProps {
  model_prisk::NodeId shape;
  std::uint32_t row = 0;
  std::uint32_t col = 0;
  // Starts at 1, unlike the spans of MergeTableCells, because these spans may be left out of the
  // JSON and the block must then be the single cell at row and col.
  std::uint32_t row_span = 1;
  std::uint32_t col_span = 1;
  // One patch for the whole block: TableCellPatch::apply_to works on one cell, so it has to be
  // called for each cell covered.
  TableCellPatch patch;

  bool operator==(const SetTableCellProps&) const = default;
};

struct SetTableStyle {
  model_prisk::NodeId shape;
  // None is a value of its own, distinct from an empty string in the comparison.
  std::optional<std::string> style_id;
  model_prisk::table::TableLook look;

  bool operator==(const SetTableStyle&) const = default;
};

struct SetTableGrid {
  model_prisk::NodeId shape;
  // Lengths are in EMU, where one inch is 914400. None means the request gives no widths, which is
  // not the same value as an empty list.
  std::optional<std::vector<core_model::units::Emu>> col_widths;
  std::optional<std::vector<core_model::units::Emu>> row_heights;

  bool operator==(const SetTableGrid&) const = default;
};

// The kinds declared here; their arms are in doc/table_arms.cpp.
using TableCommands =
    Family<InsertTable, SetTableCellText, InsertTableRow, InsertTableCol, DeleteTableRow, DeleteTableCol,
           MergeTableCells, SplitTableCell, SplitTableCellGrid, SetTableCellProps, SetTableStyle, SetTableGrid>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::InsertTable> {
  using T = prisk_core::command::InsertTable;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::InsertTable);
  // "transform" is the only key that may be missing or null.
  static constexpr auto members = json::Members{
      json::required("slide", &T::slide), json::required("rows", &T::rows), json::required("cols", &T::cols),
      json::optional("transform", &T::transform), json::required("newId", &T::new_id)};
};
JSON_READ_CODEC(prisk_core::command::InsertTable);

template <>
struct json::Record<prisk_core::command::SetTableCellText> {
  using T = prisk_core::command::SetTableCellText;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTableCellText);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("row", &T::row),
                                                json::required("col", &T::col), json::required("body", &T::body)};
};
JSON_READ_CODEC(prisk_core::command::SetTableCellText);

template <>
struct json::Record<prisk_core::command::InsertTableRow> {
  using T = prisk_core::command::InsertTableRow;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::InsertTableRow);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("index", &T::index)};
};
JSON_READ_CODEC(prisk_core::command::InsertTableRow);

template <>
struct json::Record<prisk_core::command::InsertTableCol> {
  using T = prisk_core::command::InsertTableCol;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::InsertTableCol);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("index", &T::index)};
};
JSON_READ_CODEC(prisk_core::command::InsertTableCol);

template <>
struct json::Record<prisk_core::command::DeleteTableRow> {
  using T = prisk_core::command::DeleteTableRow;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DeleteTableRow);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("index", &T::index)};
};
JSON_READ_CODEC(prisk_core::command::DeleteTableRow);

template <>
struct json::Record<prisk_core::command::DeleteTableCol> {
  using T = prisk_core::command::DeleteTableCol;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DeleteTableCol);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("index", &T::index)};
};
JSON_READ_CODEC(prisk_core::command::DeleteTableCol);

template <>
struct json::Record<prisk_core::command::MergeTableCells> {
  using T = prisk_core::command::MergeTableCells;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::MergeTableCells);
  // Both spans are required here, so a merge request always states its full extent instead of
  // falling back on the zeros in the struct.
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::required("row", &T::row), json::required("col", &T::col),
                    json::required("rowSpan", &T::row_span), json::required("colSpan", &T::col_span)};
};
JSON_READ_CODEC(prisk_core::command::MergeTableCells);

template <>
struct json::Record<prisk_core::command::SplitTableCell> {
  using T = prisk_core::command::SplitTableCell;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SplitTableCell);
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::required("row", &T::row), json::required("col", &T::col)};
};
JSON_READ_CODEC(prisk_core::command::SplitTableCell);

template <>
struct json::Record<prisk_core::command::SplitTableCellGrid> {
  using T = prisk_core::command::SplitTableCellGrid;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SplitTableCellGrid);
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::required("row", &T::row), json::required("col", &T::col),
                    json::required("rows", &T::rows), json::required("cols", &T::cols)};
};
JSON_READ_CODEC(prisk_core::command::SplitTableCellGrid);

template <>
struct json::Record<prisk_core::command::SetTableCellProps> {
  using T = prisk_core::command::SetTableCellProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTableCellProps);
  // With row 2, column 1 and no spans, the block is just the cell in the third row and second
  // column. "patch" must be present, but each member inside it may be left out.
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape),       json::required("row", &T::row),
                    json::required("col", &T::col),           json::defaulted("rowSpan", &T::row_span),
                    json::defaulted("colSpan", &T::col_span), json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::SetTableCellProps);

template <>
struct json::Record<prisk_core::command::SetTableStyle> {
  using T = prisk_core::command::SetTableStyle;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTableStyle);
  // "look" must be sent even when only the style changes, since there is no way to say that it
  // stays as it is.
  static constexpr auto members = json::Members{
      json::required("shape", &T::shape), json::optional("styleId", &T::style_id), json::required("look", &T::look)};
};
JSON_READ_CODEC(prisk_core::command::SetTableStyle);

template <>
struct json::Record<prisk_core::command::SetTableGrid> {
  using T = prisk_core::command::SetTableGrid;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTableGrid);
  // Widths and heights are independent, so a request may carry one, both or neither.
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::optional("colWidths", &T::col_widths),
                    json::optional("rowHeights", &T::row_heights)};
};
JSON_READ_CODEC(prisk_core::command::SetTableGrid);
