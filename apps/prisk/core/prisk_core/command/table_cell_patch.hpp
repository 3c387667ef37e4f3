#pragma once
// TableCellPatch: what "setTableCellProps" changes on every cell of a block. Null removes the
// cell's own fill or a border (the table style's applies again); for the text direction, anchor and
// margins of the cell's text, null is the same as absent.
#include <optional>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/shape/line.hpp"
#include "model_prisk/table/table_cell.hpp"
#include "model_prisk/text/body_props.hpp"
#include "prisk_core/command/tristate.hpp"

namespace prisk_core::command {

struct TableCellPatch {
  Tristate<model_prisk::shape::Fill> fill;
  Tristate<model_prisk::shape::Line> left;
  Tristate<model_prisk::shape::Line> right;
  Tristate<model_prisk::shape::Line> top;
  Tristate<model_prisk::shape::Line> bottom;
  Tristate<model_prisk::shape::Line> diag_down;
  Tristate<model_prisk::shape::Line> diag_up;
  std::optional<model_prisk::text::TextDirection> vert;
  std::optional<model_prisk::text::Anchor> anchor;
  std::optional<model_prisk::text::Insets> margins;

  // Sets what the patch gives; "margins" are the insets of the cell's text.
  void apply_to(model_prisk::table::TableCell& cell) const;

  bool operator==(const TableCellPatch&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::TableCellPatch> {
  using T = prisk_core::command::TableCellPatch;
  static constexpr std::string_view name = "TableCellPatch";
  static constexpr auto members =
      json::Members{json::defaulted("fill", &T::fill),      json::defaulted("left", &T::left),
                    json::defaulted("right", &T::right),    json::defaulted("top", &T::top),
                    json::defaulted("bottom", &T::bottom),  json::defaulted("diagDown", &T::diag_down),
                    json::defaulted("diagUp", &T::diag_up), json::optional("vert", &T::vert),
                    json::optional("anchor", &T::anchor),   json::optional("margins", &T::margins)};
};
JSON_READ_CODEC(prisk_core::command::TableCellPatch);
