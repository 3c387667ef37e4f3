#pragma once
// What the page is served to draw a document's media item. A picture keeps its bytes in the
// document whatever its size, but past a pixel count the page would decode it to hundreds of
// megabytes (four bytes a pixel, and again for each canvas that processes it): it is served a
// smaller copy instead, decoded at scale (a JPEG decodes straight at a half, a quarter or an eighth
// of its size). A picture that cannot be decoded within the limits, or at all, is served nothing
// and the page draws its placeholder. Saving and every other use of the item take the bytes the
// document holds.
#include <cstdint>
#include <optional>

#include "core_model/media.hpp"

namespace app_prisk_lib {

struct PictureLimits {
  std::uint64_t max_pixels = std::uint64_t{1} << 26;  // served as they are up to 8192 x 8192
  std::uint32_t copy_side = 4096;                     // the copy fits within this square
  // The most pixels decoded to make a copy (for a JPEG, at the scale it decodes at).
  std::uint64_t max_decoded_pixels = std::uint64_t{1} << 27;
};

// The item itself when it is no picture or one within the limits; a smaller copy (a JPEG, or a
// PNG when the picture has transparency) of a picture past them; nothing when the copy cannot be
// made.
std::optional<core_model::media::Media> drawn_media(const core_model::media::Media& item, const PictureLimits& limits);

}  // namespace app_prisk_lib
