#pragma once
// Fill: the paint of a shape's interior, of an outline and of a "fill" background: nothing, or one
// solid colour. None is a value (nothing is painted); holders that may leave the fill unset (table
// cells, table-style parts) hold a std::optional<Fill>, whose unset is their own rule.
#include <array>
#include <cstdint>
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

// A fill the shape's style takes from the theme: `index` picks the format scheme's fill style
// (1 the first; 1001 and up the background fill styles, 1001 the first), stored unchecked; `color`
// takes the place of the style's placeholder colour.
struct FillRef {
  std::uint32_t index = 0;
  core_model::color::Color color;

  bool operator==(const FillRef&) const = default;
};

}  // namespace model_prisk::shape

template <>
struct json::Record<model_prisk::shape::FillRef> {
  using T = model_prisk::shape::FillRef;
  static constexpr std::string_view name = "FillRef";
  static constexpr auto members = json::Members{json::required("index", &T::index), json::required("color", &T::color)};
};
JSON_CODEC(model_prisk::shape::FillRef);

template <>
struct json::Choice<model_prisk::shape::Fill> {
  static constexpr std::string_view name = "Fill";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"none", "solid"};
};
JSON_CODEC(model_prisk::shape::Fill);
