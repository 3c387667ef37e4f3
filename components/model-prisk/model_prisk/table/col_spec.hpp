#pragma once
// ColSpec: the width of one grid column of a table, in EMU. Read from {"width":n} or [n].
#include <string_view>
#include <tuple>

#include "core_model/units.hpp"
#include "json/json.hpp"

namespace model_prisk::table {

struct ColSpec {
  core_model::units::Emu width = 0;
  bool operator==(const ColSpec&) const = default;
};

}  // namespace model_prisk::table

template <>
struct json::Record<model_prisk::table::ColSpec> {
  using T = model_prisk::table::ColSpec;
  static constexpr std::string_view name = "ColSpec";
  static constexpr auto members = json::Members{json::required("width", &T::width)};
};
JSON_CODEC(model_prisk::table::ColSpec);
