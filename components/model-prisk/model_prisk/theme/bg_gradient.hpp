#pragma once
// BgGradient: the content of a gradient background, its stops in order along the gradient (not
// necessarily sorted by position), the angle of a linear gradient in degrees (kept unreduced) and
// its shape. The model keeps whatever it reads; validate() is the check an editor runs before it
// installs a gradient.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/refusal.hpp"
#include "model_prisk/theme/bg_stop.hpp"
#include "model_prisk/theme/gradient_shape.hpp"

namespace model_prisk::theme {

struct BgGradient {
  std::vector<BgStop> stops;
  double angle_deg = 0;
  GradientShape shape = GradientShape::Linear;

  // None when sound; otherwise the message of the first rule broken: 2 to 10 stops, every
  // position and transparency within 0 to 1, a finite angle.
  Refusal validate() const;

  bool operator==(const BgGradient&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::BgGradient> {
  using T = model_prisk::theme::BgGradient;
  static constexpr std::string_view name = "BgGradient";
  static constexpr auto members =
      json::Members{json::required("stops", &T::stops), json::defaulted("angleDeg", &T::angle_deg),
                    json::defaulted("shape", &T::shape)};
};
JSON_CODEC(model_prisk::theme::BgGradient);
