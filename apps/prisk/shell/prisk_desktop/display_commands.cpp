#include "prisk_desktop/display_commands.hpp"

#include <gtk/gtk.h>

#include <vector>

#include "json/json.hpp"
#include "prisk_shell/displays.hpp"

namespace app_prisk_lib {
namespace {

using displays::Display;
using displays::Frame;

Display physical(GdkMonitor* monitor) {
  GdkRectangle r;
  gdk_monitor_get_geometry(monitor, &r);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  Display d;
  if (const char* model = gdk_monitor_get_model(monitor)) d.name = model;
  d.x = r.x * scale;
  d.y = r.y * scale;
  d.width = static_cast<std::uint32_t>(r.width * scale);
  d.height = static_cast<std::uint32_t>(r.height * scale);
  d.scale = scale;
  return d;
}

std::vector<Display> all_displays() {
  std::vector<Display> out;
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return out;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
    if (GdkMonitor* m = gdk_display_get_monitor(display, i)) out.push_back(physical(m));
  return out;
}

// The window's outer frame in physical pixels; none before it is on screen.
std::optional<Frame> frame_of(GtkWindow* window) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  if (!gdk) return std::nullopt;
  GdkRectangle r;
  gdk_window_get_frame_extents(gdk, &r);
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window));
  return Frame{r.x * scale, r.y * scale, static_cast<std::uint32_t>(r.width * scale),
               static_cast<std::uint32_t>(r.height * scale)};
}

void move_to(GtkWindow* window, std::int32_t x, std::int32_t y) {
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window));
  gtk_window_move(window, x / scale, y / scale);
}

}  // namespace

json::Value show_monitors() {
  std::optional<Display> primary;
  if (GdkDisplay* display = gdk_display_get_default())
    if (GdkMonitor* m = gdk_display_get_primary_monitor(display)) primary = physical(m);
  // Monitor geometry is whole numbers and finite scales: its JSON form always writes.
  return json::to_value(displays::monitors(all_displays(), primary)).value_or(json::Value());
}

bool show_swap_displays(webapp::App& app, const std::string& label) {
  webapp::Window* presenter = app.window(label);
  webapp::Window* audience = app.window(displays::audience_label(label));
  if (!presenter || !audience) return false;
  GtkWindow* p = presenter->gtk_window();
  GtkWindow* a = audience->gtk_window();
  const auto moves = displays::swap(all_displays(), frame_of(p), frame_of(a));
  if (!moves) return false;
  const bool maximized = gtk_window_is_maximized(p);
  gtk_window_unfullscreen(a);
  gtk_window_unmaximize(p);
  move_to(a, moves->audience_x, moves->audience_y);
  move_to(p, moves->presenter_x, moves->presenter_y);
  gtk_window_fullscreen(a);
  if (maximized) gtk_window_maximize(p);
  return true;
}

}  // namespace app_prisk_lib
