#pragma once
// Built-in geometry is drawn on the 16:9 reference slide and converted to the slide's size value
// by value: a horizontal value v becomes v·W / 12192000 and a vertical one v·H / 6858000, each
// rounded to the nearest EMU with exact halves going up. The products are exact for every pair of
// 64-bit values; a result beyond the 64-bit range (only a value far outside the reference slide on
// a huge slide gives one) saturates at the nearer end.
#include "core_model/units.hpp"
#include "model_prisk/shape/transform.hpp"

namespace model_prisk::master {

inline constexpr core_model::units::Emu reference_width = 12192000;
inline constexpr core_model::units::Emu reference_height = 6858000;

// A horizontal reference value (a left edge, a width) on a slide `width` wide.
core_model::units::Emu scale_horizontal(core_model::units::Emu value, core_model::units::Emu width);
// A vertical reference value (a top edge, a height) on a slide `height` high.
core_model::units::Emu scale_vertical(core_model::units::Emu value, core_model::units::Emu height);
// A reference frame on a slide of width × height: x and w scaled with the width, y and h with the
// height, each on its own (a scaled x + w may differ by one from a scaled right edge). Rotation
// and flips are kept.
shape::Transform scale_frame(const shape::Transform& frame, core_model::units::Emu width,
                             core_model::units::Emu height);

}  // namespace model_prisk::master
