#pragma once
// The window-system side of the document windows: the end of the start-up hold, files routed to
// the right windows (an empty one, the one already showing the file, or a new one), files handed
// to a window through its launch queue and an event, new windows cascaded below the focused one,
// close requests held by the close guard, and the quit sequence. Runs on the GTK main thread; the
// registry lock is never held while a window is asked or changed.
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_session/windows/quit.hpp"
#include "app_session/windows/route.hpp"
#include "prisk_shell/app_context.hpp"
#include "prisk_shell/docs.hpp"
#include "webapp/app.hpp"

namespace app_prisk_lib::windows::desktop {

inline constexpr std::string_view kOpenDocumentEvent = "velkora://open-document";
inline constexpr std::string_view kCloseRequestedEvent = "velkora://close-requested";
// To a document window whose audience window has gone (its page cannot tell as it goes).
inline constexpr std::string_view kAudienceClosedEvent = "velkora://audience-closed";

using Paths = std::vector<std::filesystem::path>;

class Desktop {
 public:
  // `definition`: the configuration's first window definition (none: the layer's defaults);
  // `exit` ends the application with an exit code.
  Desktop(webapp::App& app, Docs& docs, std::optional<WindowConfig> definition, std::function<void(int)> exit);

  void start();
  std::vector<std::pair<std::filesystem::path, app_common::windows::Target>> open(Paths paths,
                                                                                  std::optional<std::string> preferred);
  // True when the calling window opens the file itself.
  bool open_here(const std::string& label, const std::filesystem::path& path);
  void deliver(const std::string& label, const Paths& paths);
  std::expected<webapp::Window*, std::string> create(const Paths& paths);
  // Builds the windows on a later turn of the main loop, one after the other; failures are dropped.
  void spawn_create(std::vector<Paths> groups);
  void reopen();
  Docs& registry();
  static void bring_to_front(webapp::Window& window);

  // Window events. A close request answers whether the window closes now.
  bool on_close_requested(const std::string& label);
  void on_destroyed(const std::string& label);
  void on_focus(const std::string& label);
  void on_drop(const std::string& label, const std::vector<std::string>& paths);

  void quit();
  void quit_step(const app_common::windows::QuitStep& step);

  // The window definition a new window with this label is built from, placed by `cascade` below
  // the focused window when there is one.
  webapp::WindowSpec spec_for(const std::string& label, webapp::Window* focused) const;

 private:
  webapp::App& app_;
  Docs& docs_;
  std::optional<WindowConfig> definition_;
  std::function<void(int)> exit_;
  bool exited_ = false;
  // Work queued for a later turn of the main loop runs only while this Desktop exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A window definition as the web-view layer takes it.
webapp::WindowSpec window_spec(const WindowConfig& def, std::string label);

}  // namespace app_prisk_lib::windows::desktop
