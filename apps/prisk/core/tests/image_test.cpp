// Pixel sizes from image headers, and the natural size and box of a picture on a slide.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "image_bytes.hpp"
#include "prisk_core/image/natural_box.hpp"
#include "prisk_core/image/pixel_size.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::Transform;
using prisk_core::image::PixelSize;
using Bytes = std::vector<std::uint8_t>;

Bytes cut(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Bytes jpeg_soi{0xFF, 0xD8};
// A segment of a marker with a length field and `payload` bytes after it.
Bytes segment(std::uint8_t marker, std::size_t payload) {
  Bytes s{0xFF, marker, static_cast<std::uint8_t>((payload + 2) >> 8), static_cast<std::uint8_t>(payload + 2)};
  s.resize(s.size() + payload, 0x11);
  return s;
}
// A start of frame: length 17, precision 8, height, width, then components.
Bytes frame(std::uint8_t marker, std::uint16_t w, std::uint16_t h) {
  Bytes s{0xFF,
          marker,
          0,
          17,
          8,
          static_cast<std::uint8_t>(h >> 8),
          static_cast<std::uint8_t>(h),
          static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w),
          3};
  s.resize(19, 0);
  return s;
}

TEST(PixelSizeTest, Headers) {
  const struct {
    const char* what;
    Bytes bytes;
    std::optional<PixelSize> size;
  } cases[] = {
      {"png", png(1920, 1080), PixelSize{1920, 1080}},
      {"png cut off after 20 bytes", cut(png(1920, 1080), 20), std::nullopt},
      {"png of width 0", png(0, 1080), std::nullopt},
      {"gif87a", gif(100, 50, '7'), PixelSize{100, 50}},
      {"gif89a", gif(640, 480), PixelSize{640, 480}},
      {"gif of 9 bytes", cut(gif(100, 50), 9), std::nullopt},
      {"bmp", bmp(300, 200), PixelSize{300, 200}},
      {"bmp stored top-down", bmp(300, -200), PixelSize{300, 200}},
      {"bmp of height -2^31", bmp(5, INT32_MIN), PixelSize{5, 2147483648U}},
      {"bmp of 25 bytes", cut(bmp(300, 200), 25), std::nullopt},
      {"jpeg baseline", cat({jpeg_soi, segment(0xE0, 14), frame(0xC0, 800, 600)}), PixelSize{800, 600}},
      {"jpeg progressive", cat({jpeg_soi, frame(0xC2, 1024, 768)}), PixelSize{1024, 768}},
      // C4 holds Huffman tables; taken for a frame it would give the table bytes as the size.
      {"jpeg tables first", cat({jpeg_soi, segment(0xC4, 30), segment(0xCC, 4), frame(0xC1, 20, 10)}),
       PixelSize{20, 10}},
      {"jpeg fill bytes and restart markers", cat({jpeg_soi, Bytes{0xFF, 0xFF, 0xD0, 0x00}, frame(0xC0, 7, 9)}),
       PixelSize{7, 9}},
      {"jpeg without a frame", cat({jpeg_soi, segment(0xE0, 14), segment(0xDB, 67)}), std::nullopt},
      {"jpeg segment longer than the data", cat({jpeg_soi, segment(0xE0, 14), Bytes{0xFF, 0xE1, 0xFF, 0xFF}}),
       std::nullopt},
      {"jpeg frame cut short", cut(cat({jpeg_soi, frame(0xC0, 800, 600)}), 9), std::nullopt},
      {"jpeg of two bytes", jpeg_soi, std::nullopt},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, std::nullopt},
      {"one byte", Bytes{0x89}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(prisk_core::image::pixel_size(c.bytes), c.size);
  }
}

TEST(NaturalBoxTest, ShrunkToTheSlideNeverEnlargedAndCentred) {
  const struct {
    const char* what;
    Bytes bytes;
    std::int64_t sw, sh;
    Transform box;
  } cases[] = {
      {"fills a 16:9 slide", png(1920, 1080), 12192000, 6858000, {0, 0, 12192000, 6858000}},
      {"small, kept", gif(100, 50), 12192000, 6858000, {5619750, 3190875, 952500, 476250}},
      {"tall, to the height", png(800, 1200), 12192000, 6858000, {3810000, 0, 4572000, 6858000}},
      {"wide, to the width", png(4000, 1000), 12192000, 6858000, {0, 1905000, 12192000, 3048000}},
      {"unknown, half the slide", Bytes{'t', 'e', 'x', 't'}, 12192000, 6858000, {3048000, 1714500, 6096000, 3429000}},
      {"unknown on a 4:3 slide", Bytes{}, 9144000, 6858000, {2286000, 1714500, 4572000, 3429000}},
      {"empty slide, still one EMU", Bytes{}, 0, 0, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(prisk_core::image::natural_box(c.sw, c.sh, c.bytes), c.box);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
