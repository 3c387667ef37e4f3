// The program itself under Xvfb: velkora-prisk-testpage started as its own process, its window
// driven with the real keyboard.
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>

#include "page_driver.hpp"
#include "pointer.hpp"

namespace {

using namespace std::chrono_literals;

// Started as a child; its exit status once it ended, or none while it runs.
struct Child {
  GPid pid = 0;
  std::optional<int> status;

  bool poll() {
    int raw = 0;
    if (!status && waitpid(pid, &raw, WNOHANG) == pid) status = raw;
    return status.has_value();
  }
  ~Child() {
    if (pid && !poll()) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

TEST(Program, QuitWithoutAGuardedWindowExitsWithZero) {
  std::string why;
  auto keys = gui_test::Pointer::open(why);
  if (!keys) GTEST_SKIP() << why;

  Child child;
  char* argv[] = {const_cast<char*>(PRISK_TESTPAGE_EXE), nullptr};
  GError* error = nullptr;
  ASSERT_TRUE(g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &child.pid, &error))
      << (error ? error->message : "");

  // Its window "main" opens at the top left; the keyboard goes to the window under the pointer.
  keys->move(300, 300);
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!child.poll() && std::chrono::steady_clock::now() < deadline) {
    gui_test::run_for(700ms);
    keys->control_key("q");
  }
  ASSERT_TRUE(child.status) << "the program did not end on Ctrl+Q";
  ASSERT_TRUE(WIFEXITED(*child.status)) << "status " << *child.status;
  EXPECT_EQ(WEXITSTATUS(*child.status), 0);
}

}  // namespace
