#pragma once
// EffectStyle: one effect style of a format scheme, an outer shadow or none. An effect style
// without a shadow is an ordinary value: a style without any effect.
#include <optional>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/theme/style_shadow.hpp"

namespace model_prisk::theme {

struct EffectStyle {
  std::optional<StyleShadow> shadow;

  bool operator==(const EffectStyle&) const = default;
};

}  // namespace model_prisk::theme

// Without a shadow the style is {}, never "shadow":null.
template <>
struct json::Record<model_prisk::theme::EffectStyle> {
  using T = model_prisk::theme::EffectStyle;
  static constexpr std::string_view name = "EffectStyle";
  static constexpr auto members = json::Members{json::optional("shadow", &T::shadow)};
};
JSON_CODEC(model_prisk::theme::EffectStyle);
