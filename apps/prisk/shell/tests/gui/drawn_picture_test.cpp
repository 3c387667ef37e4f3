// What the page is served to draw a media item: pictures within the pixel limit and everything
// that is no picture as they are, a picture past it as a smaller copy decoded at scale, and
// nothing for a picture that cannot be decoded within the limits.
#include "prisk_desktop/drawn_picture.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using app_prisk_lib::drawn_media;
using app_prisk_lib::DrawnCopies;
using app_prisk_lib::PictureLimits;
using core_model::media::Media;

// A picture of `width` x `height` pixels in `format` ("png" or "jpeg"), with or without alpha.
std::vector<std::uint8_t> picture(int width, int height, const char* format, bool alpha) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, width, height);
  gdk_pixbuf_fill(pixbuf, 0x3366ccff);
  gchar* out = nullptr;
  gsize length = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pixbuf, &out, &length, format, nullptr, nullptr));
  g_object_unref(pixbuf);
  std::vector<std::uint8_t> bytes(out, out + length);
  g_free(out);
  return bytes;
}

// The pixel size of a served picture, "WxH", or what it is when it is none.
std::string size_of(const std::optional<Media>& served) {
  if (!served) return "nothing";
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  const auto bytes = served->data.span();
  gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  std::string out =
      pixbuf ? std::to_string(gdk_pixbuf_get_width(pixbuf)) + "x" + std::to_string(gdk_pixbuf_get_height(pixbuf))
             : "undecodable";
  g_object_unref(loader);
  return served->content_type + " " + out;
}

TEST(DrawnPicture, PicturesPastTheLimitAreServedAsSmallerCopies) {
  // 4000 pixels are served as they are, a copy fits 20 x 20, at most 50000 pixels are decoded.
  const PictureLimits limits{.max_pixels = 4000, .copy_side = 20, .max_decoded_pixels = 50000};
  std::vector<std::uint8_t> header_only = picture(8, 8, "png", false);
  header_only[16] = 0x7f;  // the header now declares 2130706440 x 8 pixels; the data stays 8 x 8
  std::vector<std::uint8_t> cut = picture(200, 100, "png", false);
  cut.resize(40);  // the header, and no pixels
  struct Case {
    const char* what;
    Media item;
    std::string served;
  };
  const std::vector<Case> cases{
      {"a picture within the limit", {"image/png", picture(80, 50, "png", true)}, "image/png 80x50"},
      {"a picture past it, with transparency", {"image/png", picture(200, 100, "png", true)}, "image/png 20x10"},
      {"an opaque one, as a JPEG", {"image/png", picture(100, 200, "png", false)}, "image/jpeg 10x20"},
      // 400 x 400 is more than may be decoded, but a JPEG decodes at an eighth of its size.
      {"a JPEG decoded at scale", {"image/jpeg", picture(400, 400, "jpeg", false)}, "image/jpeg 20x20"},
      {"a PNG past what may be decoded", {"image/png", picture(400, 400, "png", false)}, "nothing"},
      {"a header that declares more than its data holds", {"image/png", header_only}, "nothing"},
      {"bytes past the limit that do not decode", {"image/png", cut}, "nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(size_of(drawn_media(c.item, limits)), c.served) << c.what;

  // What is no picture, or one whose size its header does not tell, is served as it is.
  const Media video{"video/mp4", std::vector<std::uint8_t>(100000, 7)};
  EXPECT_EQ(drawn_media(video, limits), video);
  const Media drawing{"image/x-emf", std::vector<std::uint8_t>(100000, 7)};
  EXPECT_EQ(drawn_media(drawing, limits), drawing);
  const Media within{"image/png", picture(80, 50, "png", true)};
  EXPECT_EQ(drawn_media(within, limits), within) << "the same bytes";
}

// A picture asked for again is served the copy made the first time, not decoded again; a picture
// within the limit is not kept at all.
TEST(DrawnPicture, ACopyIsMadeOnceForThePagesRequests) {
  const PictureLimits limits{.max_pixels = 4000, .copy_side = 20, .max_decoded_pixels = 50000};
  DrawnCopies copies(limits);
  const Media large{"image/png", picture(200, 100, "png", true)};
  const auto first = copies.drawn(large);
  const auto again = copies.drawn(large);
  ASSERT_TRUE(first && again);
  EXPECT_EQ(size_of(first), "image/png 20x10");
  EXPECT_EQ(again->data.span().data(), first->data.span().data()) << "the copy kept";
  // Another picture with the same bytes is another item: it gets its own copy.
  const Media same_bytes{"image/png", picture(200, 100, "png", true)};
  EXPECT_NE(copies.drawn(same_bytes)->data.span().data(), first->data.span().data());
  // After eight other pictures, the first one's copy is made anew.
  for (int i = 0; i < 8; ++i) (void)copies.drawn(Media{"image/png", picture(200, 100 + i, "png", true)});
  EXPECT_NE(copies.drawn(large)->data.span().data(), first->data.span().data());
  const Media within{"image/png", picture(80, 50, "png", true)};
  EXPECT_EQ(copies.drawn(within), within);
}

}  // namespace
