#pragma once
// The headers of small images, as far as their pixel size goes: enough bytes for the header tests
// and no image data.
#include <cstdint>
#include <vector>

namespace prisk_core_test {

inline std::vector<std::uint8_t> png(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

inline std::vector<std::uint8_t> gif(std::uint16_t w, std::uint16_t h, char version = '9') {
  return {'G',
          'I',
          'F',
          '8',
          static_cast<std::uint8_t>(version),
          'a',
          static_cast<std::uint8_t>(w),
          static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(h),
          static_cast<std::uint8_t>(h >> 8),
          0,
          0,
          0};
}

// The file header and the size fields of the info header.
inline std::vector<std::uint8_t> bmp(std::int32_t w, std::int32_t h) {
  std::vector<std::uint8_t> b{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0};
  for (std::int32_t v : {w, h})
    for (int shift = 0; shift < 32; shift += 8)
      b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
  b.insert(b.end(), {1, 0, 24, 0});
  return b;
}

}  // namespace prisk_core_test
