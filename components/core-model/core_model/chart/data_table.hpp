#pragma once
// DataTable: the table of the chart's values beside the plot area. Its three border flags are on
// unless told otherwise, so JSON records only the exceptions.
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/text_format.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct DataTable {
  bool horizontal = true;
  bool vertical = true;
  bool outline = true;
  // Legend keys beside the series names.
  bool keys = false;
  std::optional<TextFormat> text_format;
  bool operator==(const DataTable&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::DataTable> {
  using T = core_model::chart::DataTable;
  static constexpr std::string_view name = "DataTable";
  static constexpr auto members = json::Members{json::defaulted("horizontal", &T::horizontal, json::omit_if_default),
                                                json::defaulted("vertical", &T::vertical, json::omit_if_default),
                                                json::defaulted("outline", &T::outline, json::omit_if_default),
                                                json::defaulted("keys", &T::keys, json::omit_if_false),
                                                json::optional("textFormat", &T::text_format)};
};
JSON_CODEC(core_model::chart::DataTable);
