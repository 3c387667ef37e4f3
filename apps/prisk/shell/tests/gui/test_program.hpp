#pragma once
// The test page's program (velkora-prisk-testpage) run as a process of its own, for the cases that
// kill it: a scratch folder that holds its per-user data, each start once no earlier run still
// holds the program's bus name, and each kill by the started process's id, never another's.
#include <glib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;

namespace gui_test {

// Waits, without a fixed pause, until `done` holds; false after `limit`.
template <class F>
bool wait_for(F done, std::chrono::seconds limit = std::chrono::seconds(60)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return true;
}

class TestProgram {
 public:
  // The scratch folder is /tmp/<prefix>-XXXXXX; it is removed with the object, after the program.
  explicit TestProgram(std::string_view prefix);
  ~TestProgram();
  TestProgram(const TestProgram&) = delete;
  TestProgram& operator=(const TestProgram&) = delete;

  // Why the program cannot run here ("" when it can): no app context, no session bus, no folder.
  const std::string& problem() const { return problem_; }
  // The program's identifier, its bus name.
  const std::string& identifier() const { return id_; }
  const std::filesystem::path& root() const { return root_; }
  // Its per-user data folder, under the scratch folder's XDG_DATA_HOME.
  std::filesystem::path data() const { return root_ / "data" / id_; }

  // Starts the program on these arguments once no process owns its bus name (a start while a
  // killed run still holds it would hand the arguments over instead); under a umask of 0 when
  // asked. "" or why it did not start.
  std::string start(const std::vector<std::string>& arguments, bool zero_umask = false);
  // Kills the started program with SIGKILL and reaps it: its wait status, or nullopt when none runs
  // or it was not reaped.
  std::optional<int> kill();
  bool running() const { return pid_ != 0; }

 private:
  std::string problem_;
  std::string id_;
  std::filesystem::path root_;
  GDBusConnection* bus_ = nullptr;
  gchar** env_ = nullptr;
  GPid pid_ = 0;
};

}  // namespace gui_test
