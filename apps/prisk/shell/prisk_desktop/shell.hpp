#pragma once
// The assembled shell: the web-view application over the application context, the managed state
// (the window registry, the menu texts, and from the setup hook on the remote-storage state), the
// document windows and the one command handler for every page's calls.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app_storage/connectors_shell/state.hpp"
#include "prisk_core/dispatch/dispatch.hpp"
#include "prisk_desktop/desktop.hpp"
#include "prisk_desktop/drawn_picture.hpp"
#include "prisk_desktop/worker_pool.hpp"
#include "prisk_shell/app_context.hpp"
#include "prisk_shell/command_names.hpp"
#include "prisk_shell/docs.hpp"
#include "prisk_shell/file_commands.hpp"
#include "prisk_shell/menu_texts.hpp"
#include "prisk_shell/session_state.hpp"
#include "prisk_shell/smoke.hpp"
#include "webapp/app.hpp"

typedef struct _GtkApplication GtkApplication;

namespace app_prisk_lib {

inline constexpr std::string_view kQuitItem = "velkora-quit";
inline constexpr std::string_view kNewWindowItem = "velkora-new-window";

struct ShellSettings {
  GtkApplication* application = nullptr;  // windows belong to it when set
  std::function<void(int)> exit;          // ends the application with an exit code
  std::filesystem::path web_data;         // where the pages' local storage lives; empty: memory only
  app_common::webdav::HttpOptions http;   // the remote-storage client's options
  std::shared_ptr<const app_common::connectors_shell::SecretStore> secrets;  // none: the desktop's
  windows::Engine engine = prisk_core::dispatch::dispatch_with;              // the document engine's entry
  smoke::Smoke* smoke = nullptr;                                             // the self-test state; none: off
  std::shared_ptr<DialogService> dialogs;  // the file dialogs of the pages' commands; none: the native ones
  PictureLimits pictures;                  // past them the page draws a picture from a smaller copy
};

// The web-view layer's settings from the context: name and version, the content-security policy,
// the embedded assets, the capability set as the rule for framework commands, the window icon.
webapp::Options page_options(const AppContext& context);

class Shell {
 public:
  Shell(const AppContext& context, ShellSettings settings);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // The windows the configuration marks for creation (the first document window, "main").
  void open_configured_windows();
  // The setup hook: the state kept in the data directory, then the end of start-up, which opens
  // what was offered meanwhile.
  void setup(const std::filesystem::path& data_dir);
  // Launch files: held until start-up has ended, then routed to windows.
  void offer(std::vector<std::filesystem::path> paths);
  // An item of the application menu, by id; other ids do nothing.
  void menu_item(std::string_view id);

  webapp::App& app() { return *app_; }
  windows::Docs& docs() { return docs_; }
  MenuState& menu() { return menu_; }
  windows::desktop::Desktop& desktop() { return *desktop_; }

 private:
  void on_command(webapp::Call call);
  void run_connector(webapp::Call call);
  void run_file_work(Command command, webapp::Call call);
  void run_export_pdf(webapp::Call call);
  void new_window(webapp::Call call);
  void run_smoke_report(smoke::Report report, webapp::Call call);
  void print_view(webapp::Call call);
  void on_destroyed(const std::string& label);

  const AppContext& context_;
  ShellSettings settings_;
  windows::Docs docs_;
  // The smaller copies the page is served of the pictures past the limits (on the main thread).
  DrawnCopies copies_;
  MenuState menu_;
  std::shared_ptr<const app_common::connectors_shell::ConnectorState> connectors_;
  std::unique_ptr<SessionState> session_;
  // Set when the shell begins to close: a task waiting on the main thread stops waiting.
  std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
  // Declared after the state its tasks use, so that it is joined first.
  WorkerPool pool_{4};
  std::unique_ptr<webapp::App> app_;
  std::unique_ptr<windows::desktop::Desktop> desktop_;
  // Work queued for a later turn of the main loop runs only while this Shell exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace app_prisk_lib
