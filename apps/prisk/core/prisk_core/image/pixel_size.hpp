#pragma once
// The pixel size of an image, read from its header bytes alone: PNG, GIF, BMP and JPEG. The engine
// never decodes an image; this is how pictures get their natural size. The bytes come from outside,
// so every read is bounds-checked, and damaged or unknown data simply has no size.
#include <cstdint>
#include <optional>
#include <span>

namespace prisk_core::image {

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  bool operator==(const PixelSize&) const = default;
};

// Both sides non-zero, or nothing.
std::optional<PixelSize> pixel_size(std::span<const std::uint8_t> bytes);

}  // namespace prisk_core::image
