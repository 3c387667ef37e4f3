#include "pointer.hpp"

#include <dlfcn.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>

#include "page_driver.hpp"

// From libgdk-3's X11 backend; declared here so that the X11 headers stay out.
extern "C" void* gdk_x11_display_get_xdisplay(GdkDisplay* display);
extern "C" GType gdk_x11_display_get_type();

namespace gui_test {

using namespace std::chrono_literals;

std::optional<std::pair<int, int>> root_point(WebKitWebView* view, const std::string& answer) {
  int x = 0, y = 0;
  if (std::sscanf(answer.c_str(), "[%d,%d]", &x, &y) != 2) return std::nullopt;
  GtkWidget* widget = GTK_WIDGET(view);
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int in_x = 0, in_y = 0, origin_x = 0, origin_y = 0;
  gtk_widget_translate_coordinates(widget, top, 0, 0, &in_x, &in_y);
  gdk_window_get_origin(gtk_widget_get_window(top), &origin_x, &origin_y);
  return std::pair{origin_x + in_x + x, origin_y + in_y + y};
}

std::optional<Pointer> Pointer::open(std::string& why) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display || !G_TYPE_CHECK_INSTANCE_TYPE(display, gdk_x11_display_get_type())) {
    why = "the display is not X11";
    return std::nullopt;
  }
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  if (!x11 || !xtst) {
    why = "libX11 or libXtst cannot be loaded";
    return std::nullopt;
  }
  Pointer p;
  p.display_ = gdk_x11_display_get_xdisplay(display);
  p.motion_ = reinterpret_cast<decltype(p.motion_)>(dlsym(xtst, "XTestFakeMotionEvent"));
  p.button_ = reinterpret_cast<decltype(p.button_)>(dlsym(xtst, "XTestFakeButtonEvent"));
  p.flush_ = reinterpret_cast<decltype(p.flush_)>(dlsym(x11, "XFlush"));
  p.key_ = reinterpret_cast<decltype(p.key_)>(dlsym(xtst, "XTestFakeKeyEvent"));
  p.keysym_ = reinterpret_cast<decltype(p.keysym_)>(dlsym(x11, "XStringToKeysym"));
  p.keycode_ = reinterpret_cast<decltype(p.keycode_)>(dlsym(x11, "XKeysymToKeycode"));
  if (!p.display_ || !p.motion_ || !p.button_ || !p.flush_ || !p.key_ || !p.keysym_ || !p.keycode_) {
    why = "the X test extension has no entry points";
    return std::nullopt;
  }
  return p;
}

void Pointer::move(int x, int y) {
  motion_(display_, -1, x, y, 0);
  flush_(display_);
  run_for(15ms);
}

void Pointer::press(unsigned button) {
  button_(display_, button, 1, 0);
  flush_(display_);
  run_for(30ms);
}

void Pointer::release(unsigned button) {
  button_(display_, button, 0, 0);
  flush_(display_);
  run_for(30ms);
}

namespace {

void modified_key(void* display, int (*send)(void*, unsigned, int, unsigned long), unsigned modifier, unsigned code) {
  send(display, modifier, 1, 0);
  send(display, code, 1, 0);
  send(display, code, 0, 0);
  send(display, modifier, 0, 0);
}

}  // namespace

void Pointer::control_key(const char* key) {
  modified_key(display_, key_, keycode_(display_, keysym_("Control_L")), keycode_(display_, keysym_(key)));
  flush_(display_);
  run_for(30ms);
}

void Pointer::shift_key(const char* key) {
  modified_key(display_, key_, keycode_(display_, keysym_("Shift_L")), keycode_(display_, keysym_(key)));
  flush_(display_);
  run_for(30ms);
}

void Pointer::key(const char* name) {
  const unsigned code = keycode_(display_, keysym_(name));
  key_(display_, code, 1, 0);
  key_(display_, code, 0, 0);
  flush_(display_);
  run_for(30ms);
}

void Pointer::drag(int from_x, int from_y, int to_x, int to_y) {
  move(from_x, from_y);
  press();
  constexpr int steps = 20;
  for (int i = 1; i <= steps; ++i) move(from_x + (to_x - from_x) * i / steps, from_y + (to_y - from_y) * i / steps);
  run_for(400ms);  // the target asks for the drag's data while the pointer rests on it
  release();
}

namespace {

// The pointer events the page has had, by kind, counted from the first call on that page.
constexpr const char* kSeen =
    "const seen = window.__pointerSeen = window.__pointerSeen || (() => {"
    " const s = {pointermove: 0, pointerdown: 0, pointerup: 0};"
    " for (const kind of Object.keys(s)) window.addEventListener(kind, () => s[kind]++, true);"
    " return s; })();"
    " return [seen.pointermove, seen.pointerdown, seen.pointerup]";

}  // namespace

void Pointer::drag_on(WebKitWebView* page, int from_x, int from_y, int to_x, int to_y) {
  const auto seen = [&] { return run_script(page, kSeen); };
  const auto step = [&](auto&& send, std::chrono::milliseconds wait = 5s) {
    const std::string before = seen();
    send();
    run_until([&] { return seen() != before; }, wait);
  };
  // The pointer may be there already, and then the page has no event to see.
  step([&] { move(from_x, from_y); }, 1s);
  step([&] { press(); });
  constexpr int steps = 20;
  for (int i = 1; i <= steps; ++i)
    step([&] { move(from_x + (to_x - from_x) * i / steps, from_y + (to_y - from_y) * i / steps); });
  step([&] { release(); });
}

}  // namespace gui_test
