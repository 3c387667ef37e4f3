#pragma once
// Fill: the paint of a shape's interior, of an outline and of a "fill" background: nothing, or one
// solid colour. None is a value (nothing is painted); holders that may leave the fill unset (table
// cells, table-style parts) hold a std::optional<Fill>, whose unset is their own rule.
#include <array>
#include <string_view>
#include <variant>

#include "core_model/color.hpp"
#include "json/json.hpp"

namespace model_prisk::shape {

struct NoFill {
  bool operator==(const NoFill&) const = default;
};

struct Fill : std::variant<NoFill, core_model::color::Color> {
  using variant::variant;
  using None = NoFill;
  using Solid = core_model::color::Color;
};

}  // namespace model_prisk::shape

template <>
struct json::Choice<model_prisk::shape::Fill> {
  static constexpr std::string_view name = "Fill";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"none", "solid"};
};
JSON_CODEC(model_prisk::shape::Fill);
