#pragma once
// StyleFill: a fill of a theme's format scheme: nothing, one style colour, or a gradient of style
// colours. The fill and background fill styles and the paint of every line style are such fills.
#include <array>
#include <string_view>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "model_prisk/theme/gradient.hpp"
#include "model_prisk/theme/style_color.hpp"

namespace model_prisk::theme {

struct NoStyleFill {
  bool operator==(const NoStyleFill&) const = default;
};

struct StyleFill : std::variant<NoStyleFill, StyleColor, Gradient> {
  using variant::variant;
  BASE_CHOICE(StyleFill);
  using None = NoStyleFill;
  using Solid = StyleColor;
};

}  // namespace model_prisk::theme

template <>
struct json::Choice<model_prisk::theme::StyleFill> {
  static constexpr std::string_view name = "StyleFill";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"none", "solid", "gradient"};
};
JSON_CODEC(model_prisk::theme::StyleFill);
