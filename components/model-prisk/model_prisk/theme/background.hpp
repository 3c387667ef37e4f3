#pragma once
// Background: the background of a slide, a layout or a master, one of five kinds of paint with
// its content: a plain fill, a reference to one of the theme's background fill styles, a
// picture, a gradient or a pattern. No kind is the default; every background names its kind.
#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "core_model/color.hpp"
#include "json/json.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/theme/bg_gradient.hpp"
#include "model_prisk/theme/pattern_fill.hpp"
#include "model_prisk/theme/picture_fill.hpp"

namespace model_prisk::theme {

// A background style reference: `index` is the style-matrix index (1001 and up select the
// theme's background fill styles, 1001 the first; 1 to 999 the ordinary fill styles), stored
// unchecked; `color` takes the place of the placeholder colour in the referenced style.
struct BgStyleRef {
  std::uint32_t index = 0;
  core_model::color::Color color;

  bool operator==(const BgStyleRef&) const = default;
};

struct Background : std::variant<shape::Fill, BgStyleRef, PictureFill, BgGradient, PatternFill> {
  using variant::variant;
  BASE_CHOICE(Background);
  using Style = BgStyleRef;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::BgStyleRef> {
  using T = model_prisk::theme::BgStyleRef;
  static constexpr std::string_view name = "Background::Style";
  static constexpr auto members = json::Members{json::required("index", &T::index), json::required("color", &T::color)};
  static constexpr bool array_form = false;
};
JSON_CODEC(model_prisk::theme::BgStyleRef);

template <>
struct json::Choice<model_prisk::theme::Background> {
  static constexpr std::string_view name = "Background";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 5> variants{"fill", "style", "picture", "gradient", "pattern"};
};
JSON_CODEC(model_prisk::theme::Background);
