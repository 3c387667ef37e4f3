#include "model_prisk/theme/bg_gradient.hpp"

#include <cmath>

namespace model_prisk::theme {

namespace {

// A NaN fails both comparisons, so it is out of range too.
bool is_fraction(double v) { return v >= 0 && v <= 1; }

}  // namespace

Refusal BgGradient::validate() const {
  if (stops.size() < 2 || stops.size() > 10)
    return "a gradient needs 2\u201310 stops, not " + std::to_string(stops.size());
  for (const BgStop& s : stops)
    if (!is_fraction(s.pos) || !is_fraction(s.transparency)) return "gradient stop out of range";
  if (!std::isfinite(angle_deg)) return "gradient angle is not a number";
  return std::nullopt;
}

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::BgGradient)
