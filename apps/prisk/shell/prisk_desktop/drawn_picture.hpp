#pragma once
// What the page is served to draw a document's media item. A picture keeps its bytes in the
// document whatever its size, but past a pixel count the page would decode it to hundreds of
// megabytes (four bytes a pixel, and again for each canvas that processes it): it is served a
// smaller copy instead, decoded at scale (a JPEG decodes straight at a half, a quarter or an eighth
// of its size). A picture that cannot be decoded within the limits, or at all, is served nothing
// and the page draws its placeholder. Saving and every other use of the item take the bytes the
// document holds.
#include <cstdint>
#include <deque>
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

// drawn_media for the page's requests: the slide, its thumbnails, the print preview and the show
// each ask for a picture, and a copy takes a decode of the whole picture, so the copies of the last
// few pictures past the limits are kept. An item is known by its bytes, which the entry holds, so
// that no other item can take their place meanwhile. Called on one thread.
class DrawnCopies {
 public:
  explicit DrawnCopies(PictureLimits limits) : limits_(limits) {}
  std::optional<core_model::media::Media> drawn(const core_model::media::Media& item);

 private:
  struct Entry {
    core_model::media::Media original;
    std::optional<core_model::media::Media> copy;
  };
  static constexpr std::size_t kKept = 8;
  PictureLimits limits_;
  std::deque<Entry> recent_;  // the most recent last
};

}  // namespace app_prisk_lib
