#pragma once
// apply_tint: moves a colour's lightness towards black (tint < 0) or white (tint > 0) in HSL space,
// keeping hue and saturation. 0 and NaN leave the colour unchanged; tints beyond ±1 act as ±1.
// mix_white: the colour mixed with white, as DrawingML's a:tint mixes it: a tint t > 0 takes 1 - t
// of the colour and t of white, channel by channel in linear light (sRGB decoded, mixed, encoded
// again); t <= 0 and NaN leave it to apply_tint. So a:tint 40 % (t 0.6) of 4472C4 gives CFD5EA.
#include "core_model/rgb.hpp"

namespace core_model::color {

Rgb apply_tint(Rgb rgb, double tint);
Rgb mix_white(Rgb rgb, double tint);

}  // namespace core_model::color
