#pragma once
// Drives windows from a test: runs the main loop until something holds, and runs script in a page,
// answering the JSON of its result (awaited when it is a promise) or "error: " and the message.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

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

}  // namespace gui_test
