#pragma once
// The web-view application: one web context whose custom scheme serves the application's assets
// (with a content-security policy) on one origin, and the windows that show its pages, each with
// its own content manager carrying the page bridge and the IPC channel. Framework commands
// ("plugin:…") are checked against the application's access rule and answered here; every other
// command goes to the application's command handler with the calling window's label.
//
// Everything here runs on the GTK main thread, after gtk_init.
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.hpp"
#include "webapp/reply.hpp"
#include "webapp/window.hpp"

typedef struct _GtkApplication GtkApplication;
typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

namespace webapp {

struct Asset {
  std::string bytes;
  std::string content_type;
};

// Bytes that the application holds anyway (a document's media), lent to the response rather than
// copied: `owner` keeps `bytes` alive for as long as the web engine reads them.
struct SharedAsset {
  std::shared_ptr<const void> owner;
  std::span<const std::uint8_t> bytes;
  std::string content_type;
};

// One IPC call of a page.
struct Call {
  std::string label;    // the calling window
  std::string command;  // the wire name
  json::Value args;
  Reply reply;
};

enum class PageLoad { Started, Finished };

struct Options {
  std::string scheme = "velkora";  // pages live on scheme://host/
  std::string host = "app";
  std::string app_name, app_version;    // "plugin:app|name" and "plugin:app|version"
  std::string content_security_policy;  // sent with every asset; empty sends none

  // The asset for a request path ("/", "/assets/x.js"), or nothing (the request then fails).
  std::function<std::optional<Asset>(std::string_view path)> assets;
  // The application's own data at the paths under `shared_prefix` ("/media/"), in place of assets:
  // nothing when the path names none (the request then fails). Served whole or by the byte range
  // the request asks for (a video seeks so). `requester` is the label of the window whose page asks,
  // empty when the request comes from no window of the app.
  std::string shared_prefix;
  std::function<std::optional<SharedAsset>(std::string_view path, std::string_view requester)> shared_assets;
  // Whether the window labelled `label` may call the framework command `command`; the error is the
  // refusal's text. Without a rule no framework command is allowed.
  std::function<std::expected<void, std::string>(std::string_view command, std::string_view label)> allow;
  // The application's own commands.
  std::function<void(Call)> on_command;
  // A clicked http, https or mailto link; by default the desktop's URL handler opens it.
  std::function<void(const std::string& uri)> open_external;
  // Files dropped onto a window that handles drops (their local paths).
  std::function<void(const std::string& label, std::vector<std::string> paths)> on_drop;
  // A close request (the close button, "plugin:window|close"): true closes the window now; false
  // holds it. Without a handler windows close at once.
  std::function<bool(const std::string& label)> on_close_requested;
  std::function<void(const std::string& label)> on_destroyed;
  // A window gained the input focus.
  std::function<void(const std::string& label)> on_focus;
  std::function<void(const std::string& label, PageLoad)> on_page_load;

  // Further scripts every top frame runs at document start, after the bridge.
  std::vector<std::string> init_scripts;
  // Where the pages' local storage persists; empty keeps it in memory only.
  std::string data_directory;
  // The default icon of every window: width × height RGBA pixels, row by row.
  int icon_width = 0, icon_height = 0;
  std::vector<unsigned char> icon_rgba;
  // When set, windows belong to this application (it then runs while a window exists).
  GtkApplication* application = nullptr;
};

class App {
 public:
  explicit App(Options options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Opens a window whose page is `wanted.url` on the app's origin. Fails when the label is invalid or
  // taken, or the address is not of the app's origin.
  std::expected<Window*, std::string> open_window(const WindowSpec& wanted);

  Window* window(std::string_view label);
  std::vector<std::string> labels() const;

  // An event to every window, or to the one labelled `label` (false when there is none). `sender`
  // is the label of the window whose page sent it; events of the shell itself have none.
  void emit(std::string_view event, const json::Value& payload, std::optional<std::string_view> sender = {});
  bool emit_to(std::string_view label, std::string_view event, const json::Value& payload,
               std::optional<std::string_view> sender = {});

  // The full address of a path on the app's origin ("/index.html" → "velkora://app/index.html").
  std::string address_of(std::string_view path) const;
  bool is_app_origin(std::string_view uri) const;
  // The label of the window showing `view`; empty for a view that is no window of the app.
  std::string label_of(const WebKitWebView* view) const;

  const Options& options() const { return options_; }
  WebKitWebContext* context() const { return context_; }

 private:
  friend class Window;
  friend struct WindowSignals;
  void on_ipc(Window& window, std::string_view origin, std::string_view text, Reply reply);
  void framework_command(Window& window, Call call);
  void window_destroyed(Window& window);
  static void serve(WebKitURISchemeRequest* request, void* self);

  Options options_;
  WebKitWebContext* context_ = nullptr;
  std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
};

}  // namespace webapp
