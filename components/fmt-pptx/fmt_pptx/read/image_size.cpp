#include "fmt_pptx/read/image_size.hpp"

#include <cstddef>

namespace fmt_pptx::read {

namespace {

std::uint32_t byte(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::uint32_t be16(std::string_view b, std::size_t at) { return byte(b, at) << 8 | byte(b, at + 1); }
std::uint32_t le16(std::string_view b, std::size_t at) { return byte(b, at) | byte(b, at + 1) << 8; }
std::uint32_t be32(std::string_view b, std::size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }
std::uint32_t le24(std::string_view b, std::size_t at) { return le16(b, at) | byte(b, at + 2) << 16; }
std::uint32_t le32(std::string_view b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

// The frame header (SOFn) of a JPEG stream, found by walking its segments from the start.
std::optional<PixelSize> jpeg(std::string_view b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (byte(b, at) != 0xFF) return std::nullopt;
    const std::uint32_t marker = byte(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // segments without a length
      at += 2;
      continue;
    }
    const std::uint32_t length = be16(b, at + 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      return PixelSize{be16(b, at + 7), be16(b, at + 5)};
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan data before any frame header
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PixelSize> webp(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  if (chunk == "VP8X") return PixelSize{le24(b, 24) + 1, le24(b, 27) + 1};
  if (chunk == "VP8L" && byte(b, 20) == 0x2F) {
    const std::uint32_t bits = le32(b, 21);
    return PixelSize{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
  }
  if (chunk == "VP8 ") return PixelSize{le16(b, 26) & 0x3FFF, le16(b, 28) & 0x3FFF};
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> declared_pixel_size(std::string_view b) {
  if (b.size() >= 24 && b.starts_with("\x89PNG\r\n\x1a\n") && b.substr(12, 4) == "IHDR")
    return PixelSize{be32(b, 16), be32(b, 20)};
  if (b.size() >= 10 && (b.starts_with("GIF87a") || b.starts_with("GIF89a"))) return PixelSize{le16(b, 6), le16(b, 8)};
  if (b.size() >= 4 && b.starts_with("\xFF\xD8\xFF")) return jpeg(b);
  if (b.size() >= 26 && b.starts_with("BM")) {
    // The height's sign says whether rows run top-down; its size is what counts.
    const auto height = static_cast<std::int32_t>(le32(b, 22));
    const std::uint32_t rows =
        height < 0 ? 0u - static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(height);
    return PixelSize{le32(b, 18), rows};
  }
  if (b.starts_with("RIFF") && b.size() >= 12 && b.substr(8, 4) == "WEBP") return webp(b);
  return std::nullopt;
}

}  // namespace fmt_pptx::read
