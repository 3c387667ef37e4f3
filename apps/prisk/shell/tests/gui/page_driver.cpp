#include "page_driver.hpp"

#include <webkit2/webkit2.h>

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

std::string run_script(WebKitWebView* view, std::string_view body) {
  // The answer outlives this call when the script never finishes.
  using Answer = std::shared_ptr<std::optional<std::string>>;
  Answer result = std::make_shared<std::optional<std::string>>();
  std::string source(body);
  webkit_web_view_call_async_javascript_function(
      view, source.c_str(), static_cast<gssize>(source.size()), nullptr, nullptr, nullptr, nullptr,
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

}  // namespace gui_test
