// The program killed while it saves a document: velkora-prisk-testpage started as its own process,
// under a umask of 0, on a file whose page saves it in place again and again. Each kill comes as a
// save's temporary file appears beside the document. The document is then always one whole version
// (the first or a saved one), and the next start's first save removes the temporary file the kill
// left. The per-user folder the program wrote meanwhile is its owner's alone, its files as well.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "page_driver.hpp"
#include "prisk_shell/app_context.hpp"

namespace app_prisk_lib {
const AssetTable& test_page_assets();
}

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kDocument = "document-saves.pptx";
constexpr std::size_t kSavedLength = 8 * 1024 * 1024 - 2;  // what the page saves: one letter repeated

template <class F>
bool wait_for(F done, std::chrono::seconds limit = 60s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(50us);
  }
  return true;
}

bool name_has_owner(GDBusConnection* bus, const std::string& name) {
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  if (!reply) return true;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

// The temporary files of the document's saves in its folder.
std::vector<fs::path> temporaries(const fs::path& folder) {
  std::vector<fs::path> out;
  const std::string prefix = "." + std::string(kDocument) + ".";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
  return out;
}

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the document holds one whole version: the deck first opened, or one saved letter repeated.
bool whole(const fs::path& file, const std::string& first) {
  const std::string text = bytes_of(file);
  if (text == first) return true;
  return text.size() == kSavedLength && text.find_first_not_of(text[0]) == std::string::npos && text[0] >= 'a' &&
         text[0] <= 'z';
}

mode_t mode_of(const fs::path& p) {
  struct stat st{};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

void open_umask(gpointer) { ::umask(0); }

struct Started {
  GPid pid = 0;
  void stop() {
    if (!pid) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }
  ~Started() { stop(); }
};

TEST(Program, KilledWhileSavingADocumentItKeepsItWholeAndTheNextSaveClearsTheLeftover) {
  auto context = app_prisk_lib::build_app_context(app_prisk_lib::test_page_assets());
  ASSERT_TRUE(context) << context.error();
  const std::string id = context->config.identifier;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_TRUE(bus);

  char tmpl[] = "/tmp/prisk-save-kill-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path root = tmpl;
  const fs::path folder = root / "docs";
  const fs::path data = root / "data" / id;
  fs::create_directories(folder);
  const fs::path document = folder / kDocument;
  // A real deck, which the page opens (binding the window to the file) before it saves.
  fs::copy_file(fs::path(PRISK_CORPUS) / "pptx" / "tbl-cell.pptx", document);
  const std::string first = bytes_of(document);
  std::string exe = PRISK_TESTPAGE_EXE, arg = document.string();
  char* argv[] = {exe.data(), arg.data(), nullptr};
  std::unique_ptr<gchar*, decltype(&g_strfreev)> environment(
      g_environ_setenv(g_get_environ(), "XDG_DATA_HOME", (root / "data").c_str(), TRUE), g_strfreev);
  gchar** env = environment.get();

  const auto start = [&](Started& program) {
    ASSERT_TRUE(wait_for([&] { return !name_has_owner(bus, id); }));
    GError* error = nullptr;
    ASSERT_TRUE(g_spawn_async(nullptr, argv, env, G_SPAWN_DO_NOT_REAP_CHILD, open_umask, nullptr, &program.pid, &error))
        << (error ? error->message : "");
  };

  // Killed as a save's temporary file appears, until a kill leaves one behind.
  std::vector<fs::path> left;
  for (int round = 0; round < 10 && left.empty(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Started program;
    start(program);
    ASSERT_TRUE(wait_for([&] { return !temporaries(folder).empty(); })) << "the page never saved";
    program.stop();
    EXPECT_TRUE(whole(document, first)) << "torn document";
    left = temporaries(folder);
  }
  ASSERT_FALSE(left.empty()) << "no kill landed in the middle of a save";

  // The next start saves again; its first save removes what the kill left.
  Started program;
  start(program);
  EXPECT_TRUE(wait_for([&] {
    for (const fs::path& p : left)
      if (fs::exists(p)) return false;
    return true;
  })) << "the leftover "
      << left.front() << " is still there";
  program.stop();
  EXPECT_TRUE(whole(document, first));

  // The per-user folder (the recent list names the document) is private despite the umask.
  EXPECT_EQ(mode_of(data), 0700u);
  int files = 0;
  for (const auto& e : fs::directory_iterator(data)) {
    if (!e.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(mode_of(e.path()), 0600u) << e.path();
  }
  EXPECT_GT(files, 0);

  g_object_unref(bus);
  fs::remove_all(root);
}

}  // namespace
