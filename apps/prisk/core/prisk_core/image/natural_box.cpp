#include "prisk_core/image/natural_box.hpp"

#include <algorithm>
#include <cmath>

#include "base/exact.hpp"
#include "prisk_core/image/pixel_size.hpp"

namespace prisk_core::image {

namespace {

constexpr Emu emu_per_pixel = 9525;

// W · s rounded, kept within 1 and the slide's extent (at least 1).
Emu fitted(double extent, double s, Emu slide) {
  return std::clamp<Emu>(base::round_half_away(extent * s), 1, std::max<Emu>(slide, 1));
}

}  // namespace

NaturalSize natural_size(Emu sw, Emu sh, std::span<const std::uint8_t> bytes) {
  double w = 0;
  double h = 0;
  if (auto px = pixel_size(bytes)) {
    w = static_cast<double>(Emu{px->width} * emu_per_pixel);
    h = static_cast<double>(Emu{px->height} * emu_per_pixel);
  } else {
    w = static_cast<double>(sw / 2);
    h = static_cast<double>(sh / 2);
  }
  // Never enlarged; a ratio that is no number (an empty slide side over an empty size) is left out.
  double s = 1;
  for (double ratio : {static_cast<double>(sw) / w, static_cast<double>(sh) / h})
    if (!std::isnan(ratio)) s = std::min(s, ratio);
  return NaturalSize{fitted(w, s, sw), fitted(h, s, sh)};
}

model_prisk::shape::Transform natural_box(Emu sw, Emu sh, std::span<const std::uint8_t> bytes) {
  const NaturalSize size = natural_size(sw, sh, bytes);
  return model_prisk::shape::Transform{base::saturating_sub(sw, size.w) / 2, base::saturating_sub(sh, size.h) / 2,
                                       size.w, size.h};
}

}  // namespace prisk_core::image
