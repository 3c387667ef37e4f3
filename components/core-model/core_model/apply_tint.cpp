#include "core_model/apply_tint.hpp"

#include <algorithm>
#include <cmath>

#include "base/exact.hpp"

namespace core_model::color {

namespace {

// A fraction of full intensity as a channel, rounding halves up (127.5 gives 128).
std::uint8_t to_channel(double v) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(base::round_half_away(v * 255.0), 0, 255));
}

// The fractional part in [0, 1).
double wrap_unit(double x) {
  x = std::fmod(x, 1.0);
  return x < 0 ? x + 1.0 : x;
}

double hue_to_channel(double p, double q, double x) {
  x = wrap_unit(x);
  if (x < 1.0 / 6.0) return p + (q - p) * x * 6.0;
  if (x < 1.0 / 2.0) return q;
  if (x < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - x) * 6.0;
  return p;
}

// sRGB and linear light, both as fractions of full intensity.
double to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double from_linear(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055; }

}  // namespace

Rgb mix_white(Rgb rgb, double tint) {
  if (!(tint > 0)) return apply_tint(rgb, tint);
  const double t = std::min(tint, 1.0);
  const auto mix = [t](std::uint8_t c) { return to_channel(from_linear(to_linear(c / 255.0) * (1.0 - t) + t)); };
  return Rgb{mix(rgb.r), mix(rgb.g), mix(rgb.b)};
}

Rgb apply_tint(Rgb rgb, double tint) {
  if (tint == 0 || std::isnan(tint)) return rgb;
  const double r = rgb.r / 255.0, g = rgb.g / 255.0, b = rgb.b / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double l = (max + min) * 0.5;
  double h = 0, s = 0;
  if (max != min) {
    const double d = max - min;
    s = l > 0.5 ? d / (2.0 - max - min) : d / (max + min);
    const double rc = (max - r) / d, gc = (max - g) / d, bc = (max - b) / d;
    double h6 = 0;
    if (r == max) h6 = bc - gc;
    else if (g == max) h6 = 2.0 + rc - bc;
    else h6 = 4.0 + gc - rc;
    h = wrap_unit(h6 / 6.0);
  }
  const double t = std::clamp(tint, -1.0, 1.0);
  const double lt = std::clamp(t < 0 ? l * (1.0 + t) : l * (1.0 - t) + t, 0.0, 1.0);
  if (s == 0) {
    const std::uint8_t v = to_channel(lt);
    return Rgb{v, v, v};
  }
  const double q = lt <= 0.5 ? lt * (1.0 + s) : lt + s - lt * s;
  const double p = 2.0 * lt - q;
  return Rgb{to_channel(hue_to_channel(p, q, h + 1.0 / 3.0)), to_channel(hue_to_channel(p, q, h)),
             to_channel(hue_to_channel(p, q, h - 1.0 / 3.0))};
}

}  // namespace core_model::color
