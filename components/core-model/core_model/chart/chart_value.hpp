#pragma once
// ChartValue: one cell value of a chart (a number, a text or a blank). Its JSON type tells the
// variant: a number, a string or null, tried in that order, so "3" stays a text. A number that is
// not finite is written as null and so reads back as a blank.
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Blank {
  bool operator==(const Blank&) const = default;
};

// Equality is the variant's: numbers by value (a NaN equals nothing, 0 equals -0), texts byte for
// byte, blanks always.
struct ChartValue : std::variant<double, std::string, Blank> {
  using variant::variant;
  BASE_CHOICE(ChartValue);
};

}  // namespace core_model::chart

template <>
struct json::Choice<core_model::chart::ChartValue> {
  static constexpr std::string_view name = "ChartValue";
  static constexpr auto tagging = json::untagged{};
  static constexpr std::array<std::string_view, 3> variants{"number", "text", "blank"};
};
JSON_CODEC(core_model::chart::ChartValue);
