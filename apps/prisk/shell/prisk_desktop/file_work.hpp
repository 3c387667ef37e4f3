#pragma once
// The desktop's services for the file commands, used from a worker thread: the native file
// chooser, shown modal on the calling window from the main thread, and the routing of a chosen
// file to the windows. Both answer as cancelled (none, or "not here") once the shell is closing.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "prisk_desktop/desktop.hpp"
#include "prisk_shell/file_commands.hpp"
#include "webapp/app.hpp"

namespace app_prisk_lib {

struct MainThreadLink {
  webapp::App* app;
  windows::desktop::Desktop* desktop;
  std::weak_ptr<bool> alive;                         // expired once the shell is gone
  std::shared_ptr<const std::atomic<bool>> closing;  // set when the shell begins to close
};

class NativeDialogs : public DialogService {
 public:
  NativeDialogs(MainThreadLink link, std::string label) : link_(std::move(link)), label_(std::move(label)) {}
  std::optional<DialogAnswer> ask(const DialogRequest& request) override;

 private:
  MainThreadLink link_;
  std::string label_;
};

// The user's documents folder (the desktop's, else the home folder), none when neither exists.
std::optional<std::filesystem::path> documents_folder();

// Whether the window `label` opens the file itself (routing on the main thread).
bool open_here_from_worker(const MainThreadLink& link, const std::string& label, const std::filesystem::path& path);

}  // namespace app_prisk_lib
