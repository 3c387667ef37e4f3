#include "webapp/window.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>

#include "json/writer.hpp"
#include "webapp/app.hpp"
#include "webapp/bridge_script.hpp"
#include "webapp/pointer_replay.hpp"
#include "webapp/url_rules.hpp"

namespace webapp {

struct WindowSignals {
  // A call from the channel script: {origin, request}, both strings.
  static gboolean ipc(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer self) {
    auto* w = static_cast<Window*>(self);
    Reply answer(reply, jsc_value_get_context(message));
    std::optional<std::string> origin = string_member(message, "origin");
    std::optional<std::string> request = string_member(message, "request");
    if (!origin || !request) {
      answer.err("invalid IPC message: not a call of the channel");
      return TRUE;
    }
    w->app_.on_ipc(*w, *origin, *request, std::move(answer));
    return TRUE;
  }

  static std::optional<std::string> string_member(JSCValue* object, const char* name) {
    if (!jsc_value_is_object(object)) return std::nullopt;
    JSCValue* member = jsc_value_object_get_property(object, name);
    std::optional<std::string> text;
    if (jsc_value_is_string(member)) {
      char* bytes = jsc_value_to_string(member);
      text = bytes;
      g_free(bytes);
    }
    g_object_unref(member);
    return text;
  }

  // Only the app's own origin is ever loaded, in the top frame and in subframes alike. A clicked
  // http, https or mailto link goes to the desktop instead; nothing opens a new web view by itself.
  static gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                gpointer self) {
    auto* w = static_cast<Window*>(self);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    std::string_view address = uri ? uri : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        (w->app_.is_app_origin(address) || is_inline_frame_document(address))) {
      webkit_policy_decision_use(decision);
      return TRUE;
    }
    // A followed link, or a new window the user asked for (a link with a target, window.open from a
    // click). A frame loading its source or a script setting the location opens nothing.
    const bool link = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
    const bool clicked = link || (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION &&
                                  webkit_navigation_action_is_user_gesture(action));
    webkit_policy_decision_ignore(decision);
    if (clicked && is_external_link(address)) {
      std::string target(address);
      if (w->app_.options().open_external) w->app_.options().open_external(target);
      else g_app_info_launch_default_for_uri(target.c_str(), nullptr, nullptr);
    }
    return TRUE;
  }

  static void load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    auto* w = static_cast<Window*>(self);
    const auto& hook = w->app_.options().on_page_load;
    if (!hook) return;
    if (event == WEBKIT_LOAD_STARTED) hook(w->label_, PageLoad::Started);
    else if (event == WEBKIT_LOAD_FINISHED) hook(w->label_, PageLoad::Finished);
  }

  static gboolean delete_event(GtkWidget*, GdkEvent*, gpointer self) {
    auto* w = static_cast<Window*>(self);
    const auto& rule = w->app_.options().on_close_requested;
    return rule && !rule(w->label_) ? TRUE : FALSE;
  }

  static gboolean focus_in(GtkWidget*, GdkEvent*, gpointer self) {
    auto* w = static_cast<Window*>(self);
    if (const auto& hook = w->app_.options().on_focus) hook(w->label_);
    return FALSE;
  }

  static void destroy(GtkWidget*, gpointer self) {
    auto* w = static_cast<Window*>(self);
    // The view still exists here (its container destroys it afterwards): cut it loose first.
    g_signal_handlers_disconnect_by_data(w->view_, w);
    g_signal_handlers_disconnect_by_data(w->window_, w);
    w->view_ = nullptr;
    w->window_ = nullptr;
    w->app_.window_destroyed(*w);  // deletes w
  }

  // The data of a drag over the view arrives before its drop: keep its local files, if any.
  static void drag_data(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint, guint,
                        gpointer self) {
    auto* w = static_cast<Window*>(self);
    std::vector<std::string> paths;
    if (gchar** uris = gtk_selection_data_get_uris(data)) {
      for (gchar** u = uris; *u; ++u) {
        if (gchar* path = g_filename_from_uri(*u, nullptr, nullptr)) {
          paths.emplace_back(path);
          g_free(path);
        }
      }
      g_strfreev(uris);
    }
    w->drag_ = context;
    w->drag_paths_ = std::move(paths);
  }

  // A drop of files is the application's, never the web view's: reported when the window handles
  // drops, refused otherwise. Other drops (text inside the page) stay with the page.
  static gboolean drag_drop(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer self) {
    auto* w = static_cast<Window*>(self);
    if (w->drag_ != context || w->drag_paths_.empty()) return FALSE;
    std::vector<std::string> paths = std::move(w->drag_paths_);
    w->drag_ = nullptr;
    w->drag_paths_.clear();
    bool taken = w->drag_drop_ && w->app_.options().on_drop;
    gtk_drag_finish(context, taken, FALSE, time);
    if (taken) w->app_.options().on_drop(w->label_, std::move(paths));
    return TRUE;
  }
};

namespace {

void add_script(WebKitUserContentManager* content, const std::string& source, const char* world = nullptr) {
  WebKitUserScript* script =
      world ? webkit_user_script_new_for_world(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world, nullptr, nullptr)
            : webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

}  // namespace

Window::Window(App& app, const WindowSpec& wanted) : app_(app), label_(wanted.label), drag_drop_(wanted.drag_drop) {
  content_ = webkit_user_content_manager_new();
  g_signal_connect(content_, "script-message-with-reply-received::ipc", G_CALLBACK(WindowSignals::ipc), this);
  // The handler exists in the channel's world only: no script of a page can post to it.
  webkit_user_content_manager_register_script_message_handler_with_reply(content_, "ipc", kChannelWorld);
  add_script(content_, channel_script(), kChannelWorld);
  add_script(content_, bridge_script(label_));
  for (const std::string& script : app.options().init_scripts) add_script(content_, script);

  WebKitSettings* settings = webkit_settings_new();
  // No element full screen: the engine's full-screen path brings the process down on a display
  // without a window manager; pages see document.fullscreenEnabled false and stay in the window.
  g_object_set(settings, "enable-fullscreen", FALSE, "enable-developer-extras", FALSE,
               "javascript-can-open-windows-automatically", FALSE, "allow-file-access-from-file-urls", FALSE,
               "allow-universal-access-from-file-urls", FALSE, nullptr);
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", app.context(), "user-content-manager",
                                       content_, "settings", settings, nullptr));
  g_object_unref(settings);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(WindowSignals::decide_policy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(WindowSignals::load_changed), this);
  g_signal_connect(view_, "drag-data-received", G_CALLBACK(WindowSignals::drag_data), this);
  g_signal_connect(view_, "drag-drop", G_CALLBACK(WindowSignals::drag_drop), this);
  replay_pointer_after_release(view_);

  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* w = GTK_WINDOW(window_);
  gtk_window_set_title(w, wanted.title.c_str());
  gtk_window_set_default_size(w, wanted.width, wanted.height);
  GdkGeometry hints{};
  int mask = 0;
  if (wanted.min_width || wanted.min_height) {
    hints.min_width = wanted.min_width.value_or(0);
    hints.min_height = wanted.min_height.value_or(0);
    mask |= GDK_HINT_MIN_SIZE;
  }
  if (wanted.max_width || wanted.max_height) {
    hints.max_width = wanted.max_width.value_or(G_MAXINT16);
    hints.max_height = wanted.max_height.value_or(G_MAXINT16);
    mask |= GDK_HINT_MAX_SIZE;
  }
  if (mask) gtk_window_set_geometry_hints(w, nullptr, &hints, static_cast<GdkWindowHints>(mask));
  gtk_window_set_resizable(w, wanted.resizable);
  gtk_window_set_decorated(w, wanted.decorated);
  gtk_window_set_focus_on_map(w, wanted.focus);
  gtk_window_set_keep_above(w, wanted.always_on_top);
  gtk_window_set_skip_taskbar_hint(w, wanted.skip_taskbar);
  if (wanted.center) gtk_window_set_position(w, GTK_WIN_POS_CENTER);
  if (wanted.x && wanted.y) gtk_window_move(w, *wanted.x, *wanted.y);
  if (wanted.maximized) gtk_window_maximize(w);
  if (wanted.fullscreen) gtk_window_fullscreen(w);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  g_signal_connect(window_, "delete-event", G_CALLBACK(WindowSignals::delete_event), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(WindowSignals::destroy), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(WindowSignals::focus_in), this);
  if (app.options().application) gtk_application_add_window(app.options().application, w);

  webkit_web_view_load_uri(view_, app.address_of(wanted.url).c_str());
  gtk_widget_show(GTK_WIDGET(view_));
  if (wanted.visible) gtk_widget_show(window_);
}

Window::~Window() {
  if (window_) {
    g_signal_handlers_disconnect_by_data(view_, this);
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(window_);
  }
  g_signal_handlers_disconnect_by_data(content_, this);
  webkit_user_content_manager_unregister_script_message_handler_in_world(content_, "ipc", kChannelWorld);
  g_object_unref(content_);
}

GtkWindow* Window::gtk_window() const { return window_ ? GTK_WINDOW(window_) : nullptr; }

void Window::set_title(std::string_view title) {
  if (window_) gtk_window_set_title(GTK_WINDOW(window_), std::string(title).c_str());
}

void Window::request_close() {
  if (window_) gtk_window_close(GTK_WINDOW(window_));
}

void Window::destroy() {
  if (window_) gtk_widget_destroy(window_);  // the destroy handler removes this window
}

void Window::bring_to_front() {
  if (!window_) return;
  gtk_window_deiconify(GTK_WINDOW(window_));
  gtk_widget_show(window_);
  gtk_window_present(GTK_WINDOW(window_));
}

void Window::emit(std::string_view event, const json::Value& payload, std::optional<std::string_view> sender) {
  if (!view_) return;
  std::string payload_json;
  json::Writer writer(payload_json);
  writer.value(payload);
  std::string script = delivery_script(event, payload_json, sender);
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

json::Value Window::current_monitor() const {
  if (!window_) return nullptr;
  GdkWindow* surface = gtk_widget_get_window(window_);
  if (!surface) return nullptr;
  GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(surface), surface);
  if (!monitor) return nullptr;
  GdkRectangle g;
  gdk_monitor_get_geometry(monitor, &g);
  const std::int64_t scale = gdk_monitor_get_scale_factor(monitor);
  const char* model = gdk_monitor_get_model(monitor);
  using Object = json::Value::Object;
  return Object{
      {"name", model ? json::Value(model) : json::Value(nullptr)},
      {"position", Object{{"x", json::Value::from_i64(g.x * scale)}, {"y", json::Value::from_i64(g.y * scale)}}},
      {"size",
       Object{{"width", json::Value::from_i64(g.width * scale)}, {"height", json::Value::from_i64(g.height * scale)}}},
      {"scaleFactor", json::Value::from_i64(scale)}};
}

}  // namespace webapp
