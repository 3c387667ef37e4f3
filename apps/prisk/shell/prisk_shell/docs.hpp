#pragma once
// The registry of document windows: one Doc per window label (its file binding, close guard and
// launch queue), the order in which document windows last had the focus, the owners of recovery
// snapshots, the start-up hold, the quit sequence and the label allocator — all behind one lock.
// No operation here calls the window system, and none takes a window's engine lock.
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app_session/launch/launch_queue.hpp"
#include "app_session/windows/labels.hpp"
#include "app_session/windows/quit.hpp"
#include "app_session/windows/route.hpp"
#include "app_session/windows/startup.hpp"
#include "prisk_shell/doc_path.hpp"
#include "prisk_shell/held_file.hpp"
#include "prisk_shell/prisk_state.hpp"

namespace app_prisk_lib::windows {

// Shared: a command in flight keeps its Doc alive after the window is gone.
struct Doc {
  PriskState state;
  DocPath binding;
  std::atomic<bool> close_guard{false};
  app_common::launch::LaunchQueue queue;
  HeldFile held;
};

class Docs {
 public:
  // The label's Doc, made when it has none; a document label new to the focus order goes to its
  // front (least recently focused): a window becomes the most recent only by gaining the focus.
  std::shared_ptr<Doc> doc(std::string_view label);
  std::shared_ptr<Doc> get(std::string_view label) const;
  void focus(std::string_view label);
  std::optional<std::string> focused() const;
  // The window is gone: its entry, focus place and snapshots go; during a quit, the next step.
  app_common::windows::QuitStep remove(std::string_view label);
  // The routing view of every document window, least recently focused first.
  std::vector<app_common::windows::WindowDoc> windows() const;
  std::optional<std::vector<std::filesystem::path>> hold(std::vector<std::filesystem::path> paths);
  // Ends the start-up hold and hands out what it held.
  std::vector<std::filesystem::path> finish_startup();
  std::string next_label(const std::function<bool(std::string_view)>& exists);
  void own_recovery(std::string id, std::string label);
  std::vector<std::string> recovery_of_others(std::string_view label) const;
  void close_cancelled(std::string_view label);
  app_common::windows::QuitStart quit_start(
      std::span<const std::pair<std::string, app_common::windows::Guarded>> windows);
  bool quitting() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<Doc>, std::less<>> docs_;
  std::vector<std::string> focus_order_;
  std::map<std::string, std::string, std::less<>> recovery_owners_;
  app_common::windows::Startup startup_;
  app_common::windows::Quit quit_;
  app_common::windows::Labels labels_;
};

// The document of the window that sent a command. Any label gets one, also a window that is no
// document window (an audience window): it is served, but never focused nor routed to.
struct CurrentDoc {
  std::string label;
  std::shared_ptr<Doc> doc;

  static CurrentDoc of(Docs& docs, std::string_view label) { return {std::string(label), docs.doc(label)}; }
};

}  // namespace app_prisk_lib::windows
