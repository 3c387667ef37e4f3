#include "prisk_desktop/drawn_picture.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "fmt_pptx/read/image_size.hpp"

namespace app_prisk_lib {
namespace {

using core_model::media::Media;

struct ObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};

// The size of the copy: the picture scaled down to fit the square, its proportions kept.
std::pair<int, int> copy_size(std::uint64_t width, std::uint64_t height, std::uint32_t side) {
  const double scale = std::min(1.0, static_cast<double>(side) / static_cast<double>(std::max(width, height)));
  return {std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * scale))),
          std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * scale)))};
}

// The pixels decoded to make a copy of `size`: a JPEG decodes at the smallest of a half, a
// quarter and an eighth of its size that is still at least the copy's; other formats whole.
std::uint64_t decoded_pixels(bool jpeg, std::uint64_t width, std::uint64_t height, std::pair<int, int> size) {
  std::uint64_t d = 1;
  if (jpeg)
    while (d < 8 && width / (d * 2) >= static_cast<std::uint64_t>(size.first) &&
           height / (d * 2) >= static_cast<std::uint64_t>(size.second))
      d *= 2;
  return ((width + d - 1) / d) * ((height + d - 1) / d);
}

void on_size_prepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  const auto size =
      copy_size(static_cast<std::uint64_t>(std::max(width, 1)), static_cast<std::uint64_t>(std::max(height, 1)),
                *static_cast<const std::uint32_t*>(data));
  gdk_pixbuf_loader_set_size(loader, size.first, size.second);
}

// The picture decoded at the copy's size; none when it cannot be.
std::unique_ptr<GdkPixbuf, ObjectUnref> decoded_copy(std::span<const std::uint8_t> bytes, std::uint32_t side) {
  std::unique_ptr<GdkPixbufLoader, ObjectUnref> loader(gdk_pixbuf_loader_new());
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(on_size_prepared), &side);
  const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  if (!pixbuf) return nullptr;
  return std::unique_ptr<GdkPixbuf, ObjectUnref>(GDK_PIXBUF(g_object_ref(pixbuf)));
}

// Whether the item is a picture past the pixel limit, by its header.
bool past_limit(const Media& item, const PictureLimits& limits) {
  if (!item.content_type.starts_with("image/")) return false;
  const auto bytes = item.data.span();
  const auto size =
      fmt_pptx::read::declared_pixel_size(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return size && std::uint64_t{size->width} * size->height > limits.max_pixels;
}

}  // namespace

std::optional<Media> drawn_media(const Media& item, const PictureLimits& limits) {
  if (!past_limit(item, limits)) return item;
  const auto bytes = item.data.span();
  const auto size =
      fmt_pptx::read::declared_pixel_size(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Decided by the header, before the decoder allocates anything.
  const bool jpeg = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
  if (decoded_pixels(jpeg, size->width, size->height, copy_size(size->width, size->height, limits.copy_side)) >
      limits.max_decoded_pixels)
    return std::nullopt;
  auto pixbuf = decoded_copy(bytes, limits.copy_side);
  if (!pixbuf) return std::nullopt;
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf.get());
  gchar* out = nullptr;
  gsize length = 0;
  const gboolean saved =
      alpha ? gdk_pixbuf_save_to_buffer(pixbuf.get(), &out, &length, "png", nullptr, "compression", "1", nullptr)
            : gdk_pixbuf_save_to_buffer(pixbuf.get(), &out, &length, "jpeg", nullptr, "quality", "90", nullptr);
  if (!saved) return std::nullopt;
  std::vector<std::uint8_t> copy(reinterpret_cast<const std::uint8_t*>(out),
                                 reinterpret_cast<const std::uint8_t*>(out) + length);
  g_free(out);
  return Media{alpha ? "image/png" : "image/jpeg", std::move(copy)};
}

std::optional<Media> DrawnCopies::drawn(const Media& item) {
  if (!past_limit(item, limits_)) return item;
  const auto bytes = item.data.span();
  for (auto it = recent_.begin(); it != recent_.end(); ++it) {
    const auto held = it->original.data.span();
    if (held.data() != bytes.data() || held.size() != bytes.size()) continue;
    Entry found = std::move(*it);
    recent_.erase(it);
    recent_.push_back(std::move(found));
    return recent_.back().copy;
  }
  if (recent_.size() == kKept) recent_.pop_front();
  recent_.push_back({item, drawn_media(item, limits_)});
  return recent_.back().copy;
}

}  // namespace app_prisk_lib
