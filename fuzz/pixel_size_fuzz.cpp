// Image header reading over arbitrary bytes: it must never read outside them, a size it gives has
// both sides non-zero, and the natural box of any bytes lies on the slide with a size of at least
// one EMU, whatever the slide.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "prisk_core/image/natural_box.hpp"
#include "prisk_core/image/pixel_size.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace prisk_core::image;
  const std::span<const std::uint8_t> bytes(data, size);
  if (auto px = pixel_size(bytes); px && (px->width == 0 || px->height == 0)) std::abort();
  for (const auto [sw, sh] : {std::pair<Emu, Emu>{12192000, 6858000}, {9144000, 6858000}, {1, 1}}) {
    const auto box = natural_box(sw, sh, bytes);
    if (box.w < 1 || box.h < 1 || box.w > sw || box.h > sh) std::abort();
    if (box.x < 0 || box.y < 0 || box.x + box.w > sw || box.y + box.h > sh) std::abort();
  }
  return 0;
}
