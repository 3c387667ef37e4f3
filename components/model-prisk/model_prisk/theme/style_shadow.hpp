#pragma once
// StyleShadow: the outer shadow of an effect style. Its opacity travels as an alpha modifier of
// the colour; the direction is in degrees. Values are kept as given.
#include <string_view>
#include <tuple>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/theme/style_color.hpp"

namespace model_prisk::theme {

struct StyleShadow {
  core_model::units::Emu blur = 0;
  core_model::units::Emu distance = 0;
  double direction_deg = 0;
  StyleColor color;

  // The direction compares as a number: -0 equals 0, NaN equals nothing.
  bool operator==(const StyleShadow&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::StyleShadow> {
  using T = model_prisk::theme::StyleShadow;
  static constexpr std::string_view name = "StyleShadow";
  static constexpr auto members =
      json::Members{json::required("blur", &T::blur), json::required("distance", &T::distance),
                    json::required("directionDeg", &T::direction_deg), json::required("color", &T::color)};
};
JSON_CODEC(model_prisk::theme::StyleShadow);
