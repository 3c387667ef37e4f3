#pragma once
// DataRef: where a list of chart values comes from: a reference formula into the data sheet with
// the values its cells held when last filled (absent and empty caches differ), or the values
// themselves. Formulas are kept as given; nothing here looks inside one.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "base/choice.hpp"
#include "core_model/chart/chart_value.hpp"
#include "json/json.hpp"

namespace core_model::chart {

namespace data_ref {

struct Ref {
  std::string formula;
  std::optional<std::vector<ChartValue>> cache;
  bool operator==(const Ref&) const = default;
};

struct Literal {
  std::vector<ChartValue> values;
  bool operator==(const Literal&) const = default;
};

}  // namespace data_ref

struct DataRef : std::variant<data_ref::Ref, data_ref::Literal> {
  using variant::variant;
  BASE_CHOICE(DataRef);
  using Ref = data_ref::Ref;
  using Literal = data_ref::Literal;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::data_ref::Ref> {
  using T = core_model::chart::data_ref::Ref;
  static constexpr std::string_view name = "variant DataRef::Ref";
  static constexpr auto members =
      json::Members{json::required("formula", &T::formula), json::optional("cache", &T::cache)};
};
JSON_CODEC(core_model::chart::data_ref::Ref);

template <>
struct json::Record<core_model::chart::data_ref::Literal> {
  using T = core_model::chart::data_ref::Literal;
  static constexpr std::string_view name = "variant DataRef::Literal";
  static constexpr auto members = json::Members{json::required("values", &T::values)};
};
JSON_CODEC(core_model::chart::data_ref::Literal);

template <>
struct json::Choice<core_model::chart::DataRef> {
  static constexpr std::string_view name = "DataRef";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 2> variants{"ref", "literal"};
};
JSON_CODEC(core_model::chart::DataRef);
