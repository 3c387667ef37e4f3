#pragma once
// Shadow: the outer shadow of a picture. It exists only with all five values: the colour, its
// opacity (1 opaque), the blur radius, and the offset's distance and direction (degrees clockwise
// from the +x axis, as DrawingML measures shadow directions).
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "core_model/units.hpp"
#include "json/json.hpp"

namespace model_prisk::picture {

struct Shadow {
  core_model::color::Color color;
  double alpha = 0;
  core_model::units::Emu blur = 0;
  core_model::units::Emu distance = 0;
  double direction_deg = 0;

  // Numbers compare as numbers: -0 equals 0, NaN equals nothing.
  bool operator==(const Shadow&) const = default;
};

}  // namespace model_prisk::picture

template <>
struct json::Record<model_prisk::picture::Shadow> {
  using T = model_prisk::picture::Shadow;
  static constexpr std::string_view name = "Shadow";
  static constexpr auto members = json::Members{
      json::required("color", &T::color), json::required("alpha", &T::alpha), json::required("blur", &T::blur),
      json::required("distance", &T::distance), json::required("directionDeg", &T::direction_deg)};
};
JSON_CODEC(model_prisk::picture::Shadow);
