// The program itself under Xvfb: velkora-prisk-testpage started as its own process, its window
// driven with the real keyboard.
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

// Under a umask that takes nothing away, the folders the program makes for its data are still its
// user's alone, from the start: the per-user folder and the ones above it it had to make.
TEST(Program, ItsDataFoldersAreTheUsersAloneWhateverTheUmask) {
  std::string why;
  auto keys = gui_test::Pointer::open(why);
  if (!keys) GTEST_SKIP() << why;

  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() / ("prisk-home-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  // The data folder then lies under HOME: the display runner's XDG_DATA_HOME is left out.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("XDG_DATA_HOME=") && !std::string_view(*e).starts_with("HOME="))
      env.emplace_back(*e);
  env.push_back("HOME=" + home.string());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  Child child;
  char* argv[] = {const_cast<char*>(PRISK_TESTPAGE_EXE), nullptr};
  GError* error = nullptr;
  const mode_t saved = ::umask(0);
  const bool spawned =
      g_spawn_async(nullptr, argv, envp.data(), G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &child.pid, &error);
  ::umask(saved);
  ASSERT_TRUE(spawned) << (error ? error->message : "");

  const fs::path data = home / ".local" / "share" / "com.velkora.prisk";
  const auto mode = [](const fs::path& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : ~0u;
  };
  // The web view has made its folders in it once its page is up.
  const auto up = std::chrono::steady_clock::now() + 30s;
  while (!fs::exists(data / "webview") && !child.poll() && std::chrono::steady_clock::now() < up)
    gui_test::run_for(200ms);
  EXPECT_TRUE(fs::exists(data / "webview"));
  EXPECT_EQ(mode(home / ".local"), 0700u);
  EXPECT_EQ(mode(home / ".local" / "share"), 0700u);
  EXPECT_EQ(mode(data), 0700u);

  keys->move(300, 300);
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!child.poll() && std::chrono::steady_clock::now() < deadline) {
    gui_test::run_for(700ms);
    keys->control_key("q");
  }
  EXPECT_TRUE(child.status) << "the program did not end on Ctrl+Q";
  std::error_code ec;
  fs::remove_all(home, ec);
}

}  // namespace
