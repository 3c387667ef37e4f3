#pragma once
// The pixel size an image's header declares, read from its first bytes without decoding it: PNG,
// JPEG, GIF, BMP and WebP, the raster formats a deck's pictures come in. None for other content
// (vector pictures, TIFF, audio, video) and for a header cut short. Decoding an image takes four
// bytes per pixel whatever its file size, so a small file can declare a picture that no display
// could hold; such a picture is kept, and drawn from a smaller copy, by this size before anything
// decodes it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace fmt_pptx::read {

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

std::optional<PixelSize> declared_pixel_size(std::string_view bytes);

}  // namespace fmt_pptx::read
