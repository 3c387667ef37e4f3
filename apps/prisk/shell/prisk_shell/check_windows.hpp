#pragma once
// The self-test's window checks, run when two or more files were named at start: each file in a
// window of its own whose title names it, the first in "main", opening an open file again only
// brings its window forward, and a guarded window closes only once its page answers, taking its
// document with it while the other file stays open. Everything that waits retries every 200 ms
// until a time limit, so windows and pages that are still coming up are waited for.
#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app_session/windows/route.hpp"
#include "prisk_shell/docs.hpp"

namespace app_prisk_lib::smoke {

using Routed = std::vector<std::pair<std::filesystem::path, app_common::windows::Target>>;

// The window system and the clock as the checks use them; each call may wait for the main thread.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Every window's label, in the window system's order.
  virtual std::vector<std::string> labels() = 0;
  // Empty when the title cannot be read.
  virtual std::string title(const std::string& label) = 0;
  // Routes the files as if the window `from` had asked to open them.
  virtual Routed open(std::vector<std::filesystem::path> paths, const std::string& from) = 0;
  // A close request, which the close guard may hold.
  virtual std::expected<void, std::string> close(const std::string& label) = 0;
  virtual bool exists(const std::string& label) = 0;
  virtual std::chrono::steady_clock::time_point now() = 0;
  virtual void sleep(std::chrono::milliseconds pause) = 0;
};

using Condition = std::function<std::expected<void, std::string>()>;

// Tries the condition every 200 ms until it holds or more than `limit` has passed; then the last
// failure.
std::expected<void, std::string> wait_for(WindowSystem& system, std::chrono::seconds limit, const Condition& condition);

// The label of the document window bound to `path` whose title names the file.
std::expected<std::string, std::string> window_holding(WindowSystem& system, windows::Docs& docs,
                                                       const std::filesystem::path& path);

// "windows doc-1+main → doc-1 closed, main kept", or the first failure.
std::expected<std::string, std::string> check_windows(WindowSystem& system, windows::Docs& docs,
                                                      std::span<const std::filesystem::path> paths);

// "[(\"/d/b.pptx\", Focus(\"doc-1\"))]"
std::string routed_text(const Routed& routed);

}  // namespace app_prisk_lib::smoke
