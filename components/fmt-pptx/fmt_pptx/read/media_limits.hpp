#pragma once
// What a read keeps of a deck's pictures and media, so that a small file cannot make the program
// and its page hold without bound what no real deck holds: a picture whose header declares more
// pixels than a display could decode is dropped, and once the media kept would pass the deck's
// budget (a floor plus the file's own size: media is stored compressed as it is, so a real deck's
// media is about as large as its file) every further media part is dropped. Each drop is a warning.
#include <cstdint>

namespace fmt_pptx::read {

struct MediaLimits {
  // 8192 x 8192: a picture decodes to four bytes a pixel, 256 MiB at this size; the largest
  // camera pictures (61 megapixels) stay below it.
  std::uint64_t max_picture_pixels = std::uint64_t{1} << 26;
  std::uint64_t held_bytes_floor = std::uint64_t{128} << 20;  // the budget is this plus the file's size
};

// The part of the limits one read is working through.
struct MediaBudget {
  std::uint64_t max_picture_pixels = MediaLimits{}.max_picture_pixels;
  std::uint64_t held_limit = MediaLimits{}.held_bytes_floor;  // for the warning's text
  std::uint64_t held = 0;                                     // kept so far

  static MediaBudget of(const MediaLimits& limits, std::uint64_t file_size) {
    return {limits.max_picture_pixels, limits.held_bytes_floor + file_size, 0};
  }
};

}  // namespace fmt_pptx::read
