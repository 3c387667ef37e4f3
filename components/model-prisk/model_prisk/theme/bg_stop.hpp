#pragma once
// BgStop: one stop of a gradient background: its position as a fraction of the gradient (0 at
// the start, 1 at the end), a plain colour and its own transparency (0 opaque, 1 fully
// transparent). Values are kept as read; BgGradient::validate says whether they are usable.
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "json/json.hpp"

namespace model_prisk::theme {

struct BgStop {
  double pos = 0;
  core_model::color::Color color;
  double transparency = 0;

  // Numbers compare as numbers: -0 equals 0, NaN equals nothing.
  bool operator==(const BgStop&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::BgStop> {
  using T = model_prisk::theme::BgStop;
  static constexpr std::string_view name = "BgStop";
  static constexpr auto members = json::Members{json::required("pos", &T::pos), json::required("color", &T::color),
                                                json::defaulted("transparency", &T::transparency, json::omit_if_zero)};
};
JSON_CODEC(model_prisk::theme::BgStop);
