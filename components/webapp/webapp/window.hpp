#pragma once
// One application window: a GTK toplevel holding a web view with its own content manager, so that
// every IPC call knows the window it came from. Navigation is held to the app's origin; clicked
// external links go to the desktop; dropped files are reported, never loaded.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.hpp"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitUserContentManager WebKitUserContentManager;
typedef struct _GdkDragContext GdkDragContext;

namespace webapp {

class App;

struct WindowSpec {
  std::string label;
  std::string url = "/index.html";  // a path on the app's origin, or its full address
  std::string title;
  int width = 800, height = 600;
  std::optional<int> min_width, min_height, max_width, max_height;
  std::optional<int> x, y;  // none: the window manager places the window
  bool resizable = true, decorated = true, visible = true, focus = true;
  bool fullscreen = false, maximized = false, center = false;
  bool always_on_top = false, skip_taskbar = false;
  bool drag_drop = true;  // files dropped onto the window are reported to the application
};

class Window {
 public:
  Window(App& app, const WindowSpec& wanted);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& label() const { return label_; }
  GtkWindow* gtk_window() const;
  WebKitWebView* view() const { return view_; }

  void set_title(std::string_view title);
  // A close request: the application's close rule decides whether the window closes now.
  void request_close();
  // Closes the window without asking.
  void destroy();
  // Leaves the minimised state, shows the window and gives it the input focus.
  void bring_to_front();
  // Hands an event to the page's listeners, with the label of the window that sent it, if any.
  void emit(std::string_view event, const json::Value& payload, std::optional<std::string_view> sender = {});
  // {name, position {x, y}, size {width, height}, scaleFactor} of the display that holds the
  // window, in physical pixels; null when the window is not on a display.
  json::Value current_monitor() const;

 private:
  friend class App;
  friend struct WindowSignals;  // the GTK and WebKit signal handlers

  App& app_;
  std::string label_;
  bool drag_drop_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  // File URIs of the drag in progress over the view, learnt when its data arrives.
  GdkDragContext* drag_ = nullptr;
  std::vector<std::string> drag_paths_;
};

}  // namespace webapp
