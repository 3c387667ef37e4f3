#pragma once
// Crosses: where an axis crosses the other axis, in that other axis's values: at its zero (or the
// nearer end when zero is outside it), at its minimum, its maximum, or at a given value. At 0 is a
// setting of its own and differs from AutoZero.
#include <array>
#include <string_view>
#include <tuple>
#include <variant>

#include "json/json.hpp"

namespace core_model::chart {

namespace crosses {

struct AutoZero {
  bool operator==(const AutoZero&) const = default;
};
struct Min {
  bool operator==(const Min&) const = default;
};
struct Max {
  bool operator==(const Max&) const = default;
};

struct At {
  double value = 0;
  bool operator==(const At&) const = default;
};

}  // namespace crosses

struct Crosses : std::variant<crosses::AutoZero, crosses::Min, crosses::Max, crosses::At> {
  using variant::variant;
  using AutoZero = crosses::AutoZero;
  using Min = crosses::Min;
  using Max = crosses::Max;
  using At = crosses::At;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::crosses::At> {
  using T = core_model::chart::crosses::At;
  static constexpr std::string_view name = "variant Crosses::At";
  static constexpr auto members = json::Members{json::required("value", &T::value)};
};
JSON_CODEC(core_model::chart::crosses::At);

template <>
struct json::Choice<core_model::chart::Crosses> {
  static constexpr std::string_view name = "Crosses";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 4> variants{"autoZero", "min", "max", "at"};
};
JSON_CODEC(core_model::chart::Crosses);
