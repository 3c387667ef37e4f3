#include "webapp/pointer_replay.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace webapp {

namespace {

// Long enough for the page to have handled the click and drawn its answer.
constexpr guint kReplayDelayMs = 120;

struct Replay {
  GtkWidget* view;
  guint source = 0;
};

gboolean replay(gpointer data) {
  auto* r = static_cast<Replay*>(data);
  r->source = 0;
  GdkWindow* window = gtk_widget_get_window(r->view);
  if (!window || !gtk_widget_get_mapped(r->view)) return G_SOURCE_REMOVE;
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
  if (!pointer) return G_SOURCE_REMOVE;
  double x = 0, y = 0;
  GdkModifierType mask{};
  gdk_window_get_device_position_double(window, pointer, &x, &y, &mask);
  GtkAllocation area;
  gtk_widget_get_allocation(r->view, &area);
  // Outside the view, or a button held again (a drag has begun): nothing to tell.
  constexpr auto held = GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK;
  if (x < 0 || y < 0 || x >= area.width || y >= area.height || (mask & held) != 0) return G_SOURCE_REMOVE;
  int origin_x = 0, origin_y = 0;
  gdk_window_get_origin(window, &origin_x, &origin_y);
  GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
  event->motion.window = GDK_WINDOW(g_object_ref(window));
  event->motion.send_event = TRUE;
  event->motion.time = GDK_CURRENT_TIME;
  event->motion.x = x;
  event->motion.y = y;
  event->motion.x_root = origin_x + x;
  event->motion.y_root = origin_y + y;
  event->motion.state = mask;
  gdk_event_set_device(event, pointer);
  gtk_widget_event(r->view, event);
  gdk_event_free(event);
  return G_SOURCE_REMOVE;
}

gboolean released(GtkWidget*, GdkEventButton*, gpointer data) {
  auto* r = static_cast<Replay*>(data);
  if (r->source) g_source_remove(r->source);
  r->source = g_timeout_add(kReplayDelayMs, replay, r);
  return FALSE;
}

void forget(gpointer data) {
  auto* r = static_cast<Replay*>(data);
  if (r->source) g_source_remove(r->source);
  delete r;
}

}  // namespace

void replay_pointer_after_release(WebKitWebView* view) {
  auto* r = new Replay{GTK_WIDGET(view)};
  // Dropped with the view: its pending replay goes with it.
  g_object_set_data_full(G_OBJECT(view), "webapp-pointer-replay", r, forget);
  g_signal_connect(view, "button-release-event", G_CALLBACK(released), r);
}

}  // namespace webapp
