#include "prisk_core/image/pixel_size.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

namespace prisk_core::image {

namespace {

using Bytes = std::span<const std::uint8_t>;

bool starts_with(Bytes b, std::span<const std::uint8_t> prefix) {
  return b.size() >= prefix.size() && std::ranges::equal(b.first(prefix.size()), prefix);
}

std::uint32_t be32(Bytes b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
std::uint32_t be16(Bytes b, std::size_t at) { return std::uint32_t{b[at]} << 8 | b[at + 1]; }
std::uint32_t le16(Bytes b, std::size_t at) { return std::uint32_t{b[at + 1]} << 8 | b[at]; }
// |v| of a signed little-endian 32-bit value: -2^31 has no 32-bit absolute value, so in 64 bits.
std::uint32_t abs_le32(Bytes b, std::size_t at) {
  const auto raw =
      std::uint32_t{b[at + 3]} << 24 | std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 1]} << 8 | b[at];
  const std::int64_t v = static_cast<std::int32_t>(raw);
  return static_cast<std::uint32_t>(std::llabs(v));
}

std::optional<PixelSize> sized(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return std::nullopt;
  return PixelSize{width, height};
}

constexpr std::array<std::uint8_t, 8> png_signature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint8_t, 6> gif87{'G', 'I', 'F', '8', '7', 'a'};
constexpr std::array<std::uint8_t, 6> gif89{'G', 'I', 'F', '8', '9', 'a'};
constexpr std::array<std::uint8_t, 2> bmp_signature{'B', 'M'};
constexpr std::array<std::uint8_t, 2> jpeg_start{0xFF, 0xD8};

// Markers C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions), which are segments like any other.
bool starts_frame(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }
bool stands_alone(std::uint8_t m) { return m == 0x01 || m == 0xD8 || (m >= 0xD0 && m <= 0xD7); }

// Walks the marker segments to the first start of frame, which holds height and width.
std::optional<PixelSize> jpeg_size(Bytes b) {
  const std::size_t n = b.size();
  std::size_t i = 2;
  while (true) {
    while (i < n && b[i] != 0xFF) ++i;
    while (i < n && b[i] == 0xFF) ++i;  // the marker's FF and any fill bytes
    if (i >= n) return std::nullopt;
    const std::size_t p = i;
    const std::uint8_t m = b[p];
    if (stands_alone(m)) {
      i = p + 1;
      continue;
    }
    if (starts_frame(m)) {
      if (p + 8 > n) return std::nullopt;
      return sized(be16(b, p + 6), be16(b, p + 4));
    }
    if (p + 3 > n) return std::nullopt;
    i = p + 1 + be16(b, p + 1);
    if (i >= n) return std::nullopt;
  }
}

}  // namespace

std::optional<PixelSize> pixel_size(Bytes b) {
  const std::size_t n = b.size();
  if (n < 2) return std::nullopt;
  if (starts_with(b, png_signature)) {
    if (n < 24) return std::nullopt;
    return sized(be32(b, 16), be32(b, 20));
  }
  if (starts_with(b, gif87) || starts_with(b, gif89)) {
    if (n < 10) return std::nullopt;
    return sized(le16(b, 6), le16(b, 8));
  }
  if (starts_with(b, bmp_signature)) {
    if (n < 26) return std::nullopt;
    return sized(abs_le32(b, 18), abs_le32(b, 22));
  }
  if (starts_with(b, jpeg_start) && n >= 3) return jpeg_size(b);
  return std::nullopt;
}

}  // namespace prisk_core::image
