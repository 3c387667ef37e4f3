#include "model_prisk/master/scale_to_slide.hpp"

#include "base/exact.hpp"

namespace model_prisk::master {
namespace {

// ⌊(v·size + reference/2) / reference⌋ for an even reference. |v·size| ≤ 2^126, so neither the
// product nor the sum can overflow 128 bits; doubling first (⌊(2·v·size + reference) / 2·reference⌋,
// the same value) could, at v = size = INT64_MIN.
core_model::units::Emu scale(core_model::units::Emu value, core_model::units::Emu size,
                             core_model::units::Emu reference) {
  const base::i128 scaled = static_cast<base::i128>(value) * size + reference / 2;
  return base::saturate_i64(base::floor_div(scaled, static_cast<base::i128>(reference)));
}

}  // namespace

core_model::units::Emu scale_horizontal(core_model::units::Emu value, core_model::units::Emu width) {
  return scale(value, width, reference_width);
}

core_model::units::Emu scale_vertical(core_model::units::Emu value, core_model::units::Emu height) {
  return scale(value, height, reference_height);
}

shape::Transform scale_frame(const shape::Transform& frame, core_model::units::Emu width,
                             core_model::units::Emu height) {
  shape::Transform out = frame;
  out.x = scale_horizontal(frame.x, width);
  out.y = scale_vertical(frame.y, height);
  out.w = scale_horizontal(frame.w, width);
  out.h = scale_vertical(frame.h, height);
  return out;
}

}  // namespace model_prisk::master
