// The pixel size read from an image's header, for each raster format a deck's pictures come in,
// and none for what is not one of them or is cut short.
#include "fmt_pptx/read/image_size.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::read::declared_pixel_size;
using fmt_pptx::read::PixelSize;

std::string bytes(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out += static_cast<char>(b);
  return out;
}

TEST(ImageSize, FromTheHeaderOfEachRasterFormat) {
  const std::string png = bytes({0x89, 'P', 'N', 'G',  0x0D, 0x0A, 0x1A, 0x0A, 0,    0, 0, 13, 'I', 'H', 'D',
                                 'R',  0,   0,   0x01, 0x2C, 0,    0,    0,    0xC8, 8, 6, 0,  0,   0});
  // Start of image, an APP0 segment of 16 bytes, then a baseline or a progressive frame header.
  const std::string app0 = bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 16}) + std::string(14, 'j');
  const std::string sof0 = bytes({0xFF, 0xC0, 0, 17, 8, 0x02, 0x58, 0x03, 0x20, 3});
  const std::string sof2 = bytes({0xFF, 0xFF, 0xC2, 0, 17, 8, 0, 10, 0, 20, 3});  // after a fill byte
  const std::string dht = bytes({0xFF, 0xC4, 0, 4, 0, 0});                        // not a frame header
  const std::string bmp = "BM" + std::string(16, '\0') + bytes({0x40, 0x01, 0, 0, 0x38, 0xFF, 0xFF, 0xFF});
  const std::string riff = "RIFF" + bytes({0, 0, 0, 0}) + "WEBP";
  struct Case {
    const char* what;
    std::string data;
    std::optional<PixelSize> size;
  } cases[] = {
      {"PNG", png, PixelSize{300, 200}},
      {"PNG cut short", png.substr(0, 23), std::nullopt},
      {"GIF", "GIF89a" + bytes({0x10, 0x27, 0x01, 0x00}), PixelSize{10000, 1}},
      {"JPEG baseline", app0 + sof0, PixelSize{800, 600}},
      {"JPEG progressive past a table", app0 + dht + sof2, PixelSize{20, 10}},
      {"JPEG whose scan comes before a frame", app0 + bytes({0xFF, 0xDA, 0, 2}) + sof0, std::nullopt},
      {"JPEG cut short in its frame header", app0 + sof0.substr(0, 6), std::nullopt},
      {"JPEG with a bad segment length", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 1}) + sof0, std::nullopt},
      {"BMP, rows top-down", bmp, PixelSize{320, 200}},
      {"WebP extended", riff + "VP8X" + std::string(8, '\0') + bytes({0xFF, 0x1F, 0, 0x3F, 0x1F, 0, 0}),
       PixelSize{8192, 8000}},
      {"WebP lossless", riff + "VP8L" + bytes({0, 0, 0, 0, 0x2F, 0xFF, 0x3F, 0, 0}) + std::string(5, '\0'),
       PixelSize{16384, 1}},
      {"WebP lossy", riff + "VP8 " + std::string(10, '\0') + bytes({0x80, 0x02, 0xE0, 0x01}), PixelSize{640, 480}},
      {"SVG", "<svg xmlns='http://www.w3.org/2000/svg' width='99999' height='99999'/>", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(declared_pixel_size(c.data), c.size) << c.what;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
