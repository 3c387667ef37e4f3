#pragma once
// apply_tint: moves a colour's lightness towards black (tint < 0) or white (tint > 0) in HSL space,
// keeping hue and saturation. 0 and NaN leave the colour unchanged; tints beyond ±1 act as ±1.
#include "core_model/rgb.hpp"

namespace core_model::color {

Rgb apply_tint(Rgb rgb, double tint);

}  // namespace core_model::color
