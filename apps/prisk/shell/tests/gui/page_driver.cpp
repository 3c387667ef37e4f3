#include "page_driver.hpp"

#include <cairo.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace gui_test {

bool run_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void run_for(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  run_until([&] { return std::chrono::steady_clock::now() > end; }, duration + std::chrono::seconds(1));
}

std::string run_script(WebKitWebView* view, std::string_view body, const char* world) {
  // The answer outlives this call when the script never finishes.
  using Answer = std::shared_ptr<std::optional<std::string>>;
  Answer result = std::make_shared<std::optional<std::string>>();
  std::string source(body);
  webkit_web_view_call_async_javascript_function(
      view, source.c_str(), static_cast<gssize>(source.size()), nullptr, world, nullptr, nullptr,
      [](GObject* object, GAsyncResult* async, gpointer data) {
        std::unique_ptr<Answer> held(static_cast<Answer*>(data));
        std::optional<std::string>* out = held->get();
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(object), async, &error);
        if (!value) {
          *out = std::string("error: ") + (error ? error->message : "unknown");
          if (error) g_error_free(error);
          return;
        }
        if (jsc_value_is_undefined(value)) {
          *out = "undefined";
        } else {
          char* json = jsc_value_to_json(value, 0);
          *out = json ? json : "undefined";
          g_free(json);
        }
        g_object_unref(value);
      },
      new Answer(result));
  if (!run_until([&] { return result->has_value(); })) return "error: the script did not finish";
  return **result;
}

std::string drawn_slide_now(WebKitWebView* view) {
  // A canvas counts as drawn when some pixel differs from its first one.
  const std::string answer = run_script(view, R"(
    const canvas = document.querySelector('[data-testid=slide-view] canvas');
    if (!canvas) return 'no slide canvas';
    if (canvas.width === 0 || canvas.height === 0) return 'an empty canvas';
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 4; i < data.length; i += 4)
      if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2] || data[i + 3] !== data[3])
        return canvas.width + 'x' + canvas.height;
    return 'a blank canvas';
  )");
  return answer.size() >= 2 && answer.front() == '"' ? answer.substr(1, answer.size() - 2) : answer;
}

cairo_surface_t* snapshot(WebKitWebView* view) {
  struct Shot {
    bool done = false;
    cairo_surface_t* surface = nullptr;
  };
  auto shot = std::make_shared<Shot>();
  webkit_web_view_get_snapshot(
      view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      [](GObject* object, GAsyncResult* async, gpointer data) {
        std::unique_ptr<std::shared_ptr<Shot>> held(static_cast<std::shared_ptr<Shot>*>(data));
        (*held)->surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(object), async, nullptr);
        (*held)->done = true;
      },
      new std::shared_ptr<Shot>(shot));
  if (!run_until([&] { return shot->done; })) return nullptr;
  return shot->surface;
}

std::optional<PixelTally> tally_pixels(WebKitWebView* view, std::string_view selector,
                                       const std::function<bool(std::uint32_t)>& wanted) {
  const std::string box =
      run_script(view, "const r = document.querySelector('" + std::string(selector) +
                           "')?.getBoundingClientRect();"
                           "return r ? [r.x, r.y, r.width, r.height].map(Math.round).join(' ') : ''");
  int x = 0, y = 0, width = 0, height = 0;
  if (std::sscanf(box.c_str(), "\"%d %d %d %d\"", &x, &y, &width, &height) != 4 || width <= 0 || height <= 0)
    return std::nullopt;
  cairo_surface_t* shot = snapshot(view);
  if (!shot) return std::nullopt;
  cairo_surface_flush(shot);
  const unsigned char* data = cairo_image_surface_get_data(shot);
  const int stride = cairo_image_surface_get_stride(shot);
  const int right = std::min(x + width, cairo_image_surface_get_width(shot));
  const int bottom = std::min(y + height, cairo_image_surface_get_height(shot));
  PixelTally tally;
  for (int row = std::max(y, 0); row < bottom; ++row)
    for (int col = std::max(x, 0); col < right; ++col) {
      const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + row * stride + col * 4) & 0xffffff;
      tally.wanted += wanted(pixel) ? 1 : 0;
      ++tally.all;
    }
  cairo_surface_destroy(shot);
  return tally;
}

ScreenPart on_screen(int x, int y, int width, int height) {
  ScreenPart part;
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* shot = root && width > 0 && height > 0 ? gdk_pixbuf_get_from_window(root, x, y, width, height) : nullptr;
  if (!shot) return part;
  const int channels = gdk_pixbuf_get_n_channels(shot);
  const int stride = gdk_pixbuf_get_rowstride(shot);
  const guchar* data = gdk_pixbuf_read_pixels(shot);
  part.width = gdk_pixbuf_get_width(shot);
  part.height = gdk_pixbuf_get_height(shot);
  part.pixels.reserve(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height));
  for (int row = 0; row < part.height; ++row) {
    for (int column = 0; column < part.width; ++column) {
      const guchar* p = data + row * stride + column * channels;
      part.pixels.push_back((unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | unsigned{p[2]});
    }
  }
  g_object_unref(shot);
  return part;
}

}  // namespace gui_test
