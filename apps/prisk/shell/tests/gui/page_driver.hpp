#pragma once
// Drives windows from a test: runs the main loop until something holds, and runs script in a page,
// answering the JSON of its result (awaited when it is a promise) or "error: " and the message.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

typedef struct _WebKitWebView WebKitWebView;

namespace gui_test {

// Iterates the main loop until `done` holds or `timeout` passes; answers whether it held.
bool run_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// Iterates the main loop for `duration`.
void run_for(std::chrono::milliseconds duration);

// `body` is the body of an async function.
std::string run_script(WebKitWebView* view, std::string_view body);

}  // namespace gui_test
