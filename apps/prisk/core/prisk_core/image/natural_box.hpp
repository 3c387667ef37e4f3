#pragma once
// The natural size of a picture on a slide, from the pixel size of its bytes (one pixel 9525 EMU,
// 96 per inch), shrunk to fit the slide and never enlarged; bytes without a readable size count as
// half the slide each way. The natural box is that size centred on the slide.
#include <cstdint>
#include <span>

#include "core_model/units.hpp"
#include "model_prisk/shape/transform.hpp"

namespace prisk_core::image {

using core_model::units::Emu;

struct NaturalSize {
  Emu w = 0;  // 1 to max(slide width, 1)
  Emu h = 0;  // 1 to max(slide height, 1)

  bool operator==(const NaturalSize&) const = default;
};

NaturalSize natural_size(Emu slide_width, Emu slide_height, std::span<const std::uint8_t> bytes);
// Rotation 0, no flips.
model_prisk::shape::Transform natural_box(Emu slide_width, Emu slide_height, std::span<const std::uint8_t> bytes);

}  // namespace prisk_core::image
