#include "prisk_desktop/desktop.hpp"

#include <gtk/gtk.h>

#include <cmath>
#include <set>

#include "app_session/launch/openable.hpp"
#include "app_session/windows/labels.hpp"
#include "prisk_desktop/main_thread.hpp"
#include "prisk_shell/cascade.hpp"

namespace app_prisk_lib::windows::desktop {

using app_common::windows::Focus;
using app_common::windows::Guarded;
using app_common::windows::is_document_label;
using app_common::windows::New;
using app_common::windows::QuitStep;
using app_common::windows::Target;
using app_common::windows::Window;

namespace {

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// GTK reports logical pixels; the cascade works from physical ones and the window's scale.
std::optional<FocusedGeometry> geometry_of(webapp::Window& w) {
  GtkWindow* gw = w.gtk_window();
  if (!gw || !gtk_widget_get_realized(GTK_WIDGET(gw))) return std::nullopt;
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(gw));
  int x = 0, y = 0, width = 0, height = 0;
  gtk_window_get_position(gw, &x, &y);
  gtk_window_get_size(gw, &width, &height);
  return FocusedGeometry{static_cast<double>(scale), x * scale, y * scale, width * scale, height * scale};
}

std::optional<MonitorGeometry> monitor_of(webapp::Window& w) {
  GtkWindow* gw = w.gtk_window();
  GdkWindow* gdk = gw ? gtk_widget_get_window(GTK_WIDGET(gw)) : nullptr;
  if (!gdk) return std::nullopt;
  GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(gdk), gdk);
  if (!monitor) return std::nullopt;
  GdkRectangle r;
  gdk_monitor_get_geometry(monitor, &r);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  return MonitorGeometry{r.x * scale, r.y * scale, r.width * scale, r.height * scale, static_cast<double>(scale)};
}

}  // namespace

webapp::WindowSpec window_spec(const WindowConfig& def, std::string label) {
  webapp::WindowSpec s;
  s.label = std::move(label);
  s.url = "/" + def.url;
  s.title = def.title;
  s.width = rounded(def.width);
  s.height = rounded(def.height);
  if (def.min_width) s.min_width = rounded(*def.min_width);
  if (def.min_height) s.min_height = rounded(*def.min_height);
  if (def.max_width) s.max_width = rounded(*def.max_width);
  if (def.max_height) s.max_height = rounded(*def.max_height);
  if (def.x) s.x = rounded(*def.x);
  if (def.y) s.y = rounded(*def.y);
  s.resizable = def.resizable;
  s.decorated = def.decorations;
  s.visible = def.visible;
  s.focus = def.focus;
  s.fullscreen = def.fullscreen;
  s.maximized = def.maximized;
  s.center = def.center;
  s.always_on_top = def.always_on_top;
  s.skip_taskbar = def.skip_taskbar;
  s.drag_drop = def.drag_drop_enabled;
  return s;
}

Desktop::Desktop(webapp::App& app, Docs& docs, std::optional<WindowConfig> definition, std::function<void(int)> exit)
    : app_(app), docs_(docs), definition_(std::move(definition)), exit_(std::move(exit)) {}

void Desktop::start() { open(docs_.finish_startup(), std::nullopt); }

std::vector<std::pair<std::filesystem::path, Target>> Desktop::open(Paths paths, std::optional<std::string> preferred) {
  if (paths.empty()) return {};
  auto released = docs_.hold(std::move(paths));
  if (!released) return {};
  registry();

  Paths openable, others;
  for (auto& p : *released)
    (app_common::launch::openable(p, app_common::launch::presentation_extensions) ? openable : others)
        .push_back(std::move(p));

  if (!preferred) preferred = docs_.focused();
  if (preferred && !app_.window(*preferred)) preferred.reset();

  const auto views = docs_.windows();
  auto routed = app_common::windows::route(openable, views, preferred);
  std::vector<Paths> groups;
  for (const auto& [path, target] : routed) {
    if (const auto* f = std::get_if<Focus>(&target)) {
      if (webapp::Window* w = app_.window(f->label)) bring_to_front(*w);
    } else if (const auto* w = std::get_if<Window>(&target)) {
      deliver(w->label, {path});
    } else {
      groups.push_back({path});
    }
  }
  if (!others.empty()) {
    if (preferred) deliver(*preferred, others);
    else groups.push_back(std::move(others));
  }
  spawn_create(std::move(groups));
  return routed;
}

bool Desktop::open_here(const std::string& label, const std::filesystem::path& path) {
  registry();
  const auto views = docs_.windows();
  const std::filesystem::path one[] = {path};
  auto routed = app_common::windows::route(one, views, std::string_view(label));
  if (!routed.empty()) {
    const Target& target = routed.front().second;
    if (const auto* w = std::get_if<Window>(&target); w && w->label == label) return true;
    if (const auto* f = std::get_if<Focus>(&target)) {
      if (webapp::Window* win = app_.window(f->label)) bring_to_front(*win);
      return false;
    }
  }
  spawn_create({{path}});
  return false;
}

void Desktop::deliver(const std::string& label, const Paths& paths) {
  const bool grew = docs_.doc(label)->queue.push(paths);
  if (!grew) return;
  if (webapp::Window* w = app_.window(label)) {
    bring_to_front(*w);
    app_.emit_to(label, kOpenDocumentEvent, nullptr);
  }
}

webapp::WindowSpec Desktop::spec_for(const std::string& label, webapp::Window* focused) const {
  webapp::WindowSpec wanted = definition_ ? window_spec(*definition_, label) : webapp::WindowSpec{};
  wanted.label = label;
  if (focused) {
    auto geometry = geometry_of(*focused);
    if (auto placed = cascade(geometry, geometry ? monitor_of(*focused) : std::nullopt)) {
      wanted.x = rounded(placed->x);
      wanted.y = rounded(placed->y);
      wanted.width = rounded(placed->width);
      wanted.height = rounded(placed->height);
      wanted.center = false;
    }
  }
  return wanted;
}

std::expected<webapp::Window*, std::string> Desktop::create(const Paths& paths) {
  webapp::Window* focused = nullptr;
  if (auto label = docs_.focused()) focused = app_.window(*label);
  // The labels are read before the registry lock is taken: the allocator only tests the copy.
  const std::vector<std::string> taken_list = app_.labels();
  const std::set<std::string, std::less<>> taken(taken_list.begin(), taken_list.end());
  const std::string label = docs_.next_label([&](std::string_view l) { return taken.contains(l); });
  docs_.doc(label)->queue.push(paths);
  auto built = app_.open_window(spec_for(label, focused));
  if (!built) return std::unexpected(built.error());
  docs_.focus(label);
  return *built;
}

void Desktop::spawn_create(std::vector<Paths> groups) {
  if (groups.empty()) return;
  on_main_thread([this, alive = std::weak_ptr<bool>(alive_), groups = std::move(groups)]() {
    if (alive.expired()) return;
    for (const Paths& g : groups) (void)create(g);
  });
}

void Desktop::reopen() {
  if (docs_.quitting()) return;
  std::vector<std::string> documents;
  for (std::string& l : app_.labels())
    if (is_document_label(l)) documents.push_back(std::move(l));
  if (documents.empty()) return spawn_create({Paths{}});
  webapp::Window* w = nullptr;
  if (auto f = docs_.focused()) w = app_.window(*f);
  if (!w) w = app_.window(documents.front());
  if (w) bring_to_front(*w);
}

Docs& Desktop::registry() {
  for (const std::string& l : app_.labels())
    if (is_document_label(l)) docs_.doc(l);
  return docs_;
}

void Desktop::bring_to_front(webapp::Window& window) { window.bring_to_front(); }

bool Desktop::on_close_requested(const std::string& label) {
  auto doc = docs_.get(label);
  if (doc && doc->close_guard.load()) {
    app_.emit_to(label, kCloseRequestedEvent, nullptr);
    return false;
  }
  return true;
}

void Desktop::on_destroyed(const std::string& label) {
  QuitStep step = docs_.remove(label);
  if (step.kind != QuitStep::Kind::None) quit_step(step);
}

void Desktop::on_focus(const std::string& label) { docs_.focus(label); }

void Desktop::on_drop(const std::string& label, const std::vector<std::string>& paths) {
  if (!is_document_label(label)) return;
  (void)open(Paths(paths.begin(), paths.end()), label);
}

void Desktop::quit() {
  std::vector<std::pair<std::string, Guarded>> windows;
  for (std::string& l : app_.labels()) {
    if (!is_document_label(l)) continue;
    auto doc = docs_.get(l);
    windows.emplace_back(std::move(l), doc && doc->close_guard.load() ? Guarded::Yes : Guarded::No);
  }
  auto start = docs_.quit_start(windows);
  for (const std::string& l : start.close_now)
    if (webapp::Window* w = app_.window(l)) w->destroy();
  quit_step(start.ask_first ? QuitStep::ask(*start.ask_first) : QuitStep::finished());
}

void Desktop::quit_step(const QuitStep& step) {
  switch (step.kind) {
    case QuitStep::Kind::None: return;
    case QuitStep::Kind::Finished:
      // Windows destroyed in the same quit may report back after the exit began: exit once.
      if (!std::exchange(exited_, true)) exit_(0);
      return;
    case QuitStep::Kind::Ask:
      if (webapp::Window* w = app_.window(step.label)) {
        bring_to_front(*w);
        app_.emit_to(step.label, kCloseRequestedEvent, nullptr);
        return;
      }
      if (QuitStep next = docs_.remove(step.label); next.kind != QuitStep::Kind::None) quit_step(next);
      return;
  }
}

}  // namespace app_prisk_lib::windows::desktop
