#pragma once
// Drives windows from a test: runs the main loop until something holds, and runs script in a page,
// answering the JSON of its result (awaited when it is a promise) or "error: " and the message.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _cairo_surface cairo_surface_t;

namespace gui_test {

// Iterates the main loop until `done` holds or `timeout` passes; answers whether it held.
bool run_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// Iterates the main loop for `duration`.
void run_for(std::chrono::milliseconds duration);

// `body` is the body of an async function, run in the page's own script world or in the one named.
// An object comes back with its keys in no fixed order: where order matters, return an array or the
// page's own JSON.stringify text.
std::string run_script(WebKitWebView* view, std::string_view body, const char* world = nullptr);

// The editor page's slide canvas once something is drawn on it: its size "WxH"; otherwise why not
// ("no slide canvas", "an empty canvas", "a blank canvas" or the script's error).
std::string drawn_slide_now(WebKitWebView* view);

// The visible part of the web view as the web engine painted it (an image surface the caller
// releases with cairo_surface_destroy), or null.
cairo_surface_t* snapshot(WebKitWebView* view);

// The pixels of the first element matching `selector` (a CSS selector without single quotes), within
// its box in a snapshot of the view: how many there are and how many `wanted` takes, each pixel as
// 0xRRGGBB; nullopt when the element has no box or the view gives no snapshot.
struct PixelTally {
  long wanted = 0;
  long all = 0;
};
std::optional<PixelTally> tally_pixels(WebKitWebView* view, std::string_view selector,
                                       const std::function<bool(std::uint32_t)>& wanted);

// A part of the screen, in root coordinates, as the display shows it: what the user sees once the
// web engine has composited its layers (a snapshot paints the page anew and can differ). Its pixels
// row by row as 0xRRGGBB; empty when the display cannot be read.
struct ScreenPart {
  int width = 0;
  int height = 0;
  std::vector<unsigned> pixels;
  bool operator==(const ScreenPart&) const = default;
};
ScreenPart on_screen(int x, int y, int width, int height);

}  // namespace gui_test
