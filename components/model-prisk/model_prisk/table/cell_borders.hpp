#pragma once
// CellBorders: the border lines a table cell sets of its own. An unset line leaves the border to
// the table style; a set line whose fill is none draws no border. Only set lines are written.
#include <optional>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/shape/line.hpp"

namespace model_prisk::table {

struct CellBorders {
  std::optional<shape::Line> left;
  std::optional<shape::Line> right;
  std::optional<shape::Line> top;
  std::optional<shape::Line> bottom;
  std::optional<shape::Line> diag_down;  // from the top-left to the bottom-right corner
  std::optional<shape::Line> diag_up;    // from the bottom-left to the top-right corner

  // True when none of the six lines is set.
  bool is_empty() const;

  bool operator==(const CellBorders&) const = default;
};

}  // namespace model_prisk::table

template <>
struct json::Record<model_prisk::table::CellBorders> {
  using T = model_prisk::table::CellBorders;
  static constexpr std::string_view name = "CellBorders";
  static constexpr auto members = json::Members{json::optional("left", &T::left),
                                                json::optional("right", &T::right),
                                                json::optional("top", &T::top),
                                                json::optional("bottom", &T::bottom),
                                                json::optional("diagDown", &T::diag_down),
                                                json::optional("diagUp", &T::diag_up)};
};
JSON_CODEC(model_prisk::table::CellBorders);
