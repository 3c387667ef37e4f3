/*
 * Runs the program as a child process with its own data folder. The constructor gathers what a
 * launch needs and stops at the first failure, which start() then returns instead of launching.
 * pid_ holds the one child, 0 when there is none: start() sets it and kill() clears it.
 */
#include "test_program.hpp"

#include <gio/gio.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "prisk_shell/app_context.hpp"

namespace app_prisk_lib {
const AssetTable& test_page_assets();
}

namespace gui_test {
namespace {

// Whether some process owns the bus name; true when the bus does not answer.
bool name_has_owner(GDBusConnection* bus, const std::string& name) {
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  // Counting silence as owned makes start() wait and then report, not launch blindly.
  if (!reply) return true;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

void zero_umask(gpointer) { ::umask(0); }

}  // namespace

TestProgram::TestProgram(std::string_view prefix) {
  auto context = app_prisk_lib::build_app_context(app_prisk_lib::test_page_assets());
  if (!context) {
    problem_ = "no app context: " + context.error();
    return;
  }
  id_ = context->config.identifier;
  bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus_) {
    problem_ = "no session bus";
    return;
  }
  std::string tmpl = "/tmp/" + std::string(prefix) + "-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    problem_ = "no scratch folder";
    return;
  }
  root_ = tmpl;
  env_ = g_environ_setenv(g_get_environ(), "XDG_DATA_HOME", (root_ / "data").c_str(), TRUE);
}

TestProgram::~TestProgram() {
  // The child must be gone before its folder is removed, or it could still write there.
  kill();
  g_strfreev(env_);
  if (bus_) g_object_unref(bus_);
  std::error_code ec;
  if (!root_.empty()) std::filesystem::remove_all(root_, ec);
}

std::string TestProgram::start(const std::vector<std::string>& arguments, bool umask_zero) {
  if (!problem_.empty()) return problem_;
  if (pid_) return "the program runs already";
  if (!wait_for([&] { return !name_has_owner(bus_, id_); })) return "an earlier run still holds " + id_;
  std::vector<std::string> argv = {PRISK_TESTPAGE_EXE};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> args;
  // These pointers reach into argv's strings, so argv must not change until the spawn.
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  GError* error = nullptr;
  // Without G_SPAWN_DO_NOT_REAP_CHILD, waitpid in kill() could not collect the child. The umask
  // hook runs in the child before exec, so the test's own umask stays.
  if (!g_spawn_async(nullptr, args.data(), env_, G_SPAWN_DO_NOT_REAP_CHILD, umask_zero ? zero_umask : nullptr, nullptr,
                     &pid_, &error)) {
    const std::string why = error ? error->message : "the program did not start";
    if (error) g_error_free(error);
    pid_ = 0;
    return why;
  }
  return "";
}

std::optional<int> TestProgram::kill() {
  if (!pid_) return std::nullopt;
  const GPid pid = pid_;
  // Cleared first, so a second call cannot signal a process id that has since been reused.
  pid_ = 0;
  if (::kill(pid, SIGKILL) != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return std::nullopt;
  // A child that had already exited stays a zombie until reaped, so this status is then its own
  // exit, not SIGKILL.
  return status;
}

}  // namespace gui_test
