#pragma once
// RowSpec: the height of one grid row of a table, in EMU. Read from {"height":n} or [n].
#include <string_view>
#include <tuple>

#include "core_model/units.hpp"
#include "json/json.hpp"

namespace model_prisk::table {

struct RowSpec {
  core_model::units::Emu height = 0;
  bool operator==(const RowSpec&) const = default;
};

}  // namespace model_prisk::table

template <>
struct json::Record<model_prisk::table::RowSpec> {
  using T = model_prisk::table::RowSpec;
  static constexpr std::string_view name = "RowSpec";
  static constexpr auto members = json::Members{json::required("height", &T::height)};
};
JSON_CODEC(model_prisk::table::RowSpec);
