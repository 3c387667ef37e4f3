#include "prisk_desktop/run.hpp"

#include <gtk/gtk.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_session/launch/args.hpp"
#include "app_session/session/data_dir.hpp"
#include "app_session/session/private_dir.hpp"
#include "prisk_desktop/launch.hpp"
#include "prisk_desktop/shell.hpp"
#include "prisk_shell/app_context.hpp"
#include "prisk_shell/smoke.hpp"

namespace app_prisk_lib {
namespace {

constexpr std::size_t kContextStack = 8 * 1024 * 1024;
constexpr int kStartupFailed = 101;

[[noreturn]] void fatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(kStartupFailed);
}

struct ContextJob {
  const AssetTable* assets;
  std::optional<std::expected<AppContext, std::string>> built;
};

// The context is built on a thread with a large stack: its tables are deep constant structures.
AppContext build_context(const AssetTable& assets) {
  ContextJob job{&assets, std::nullopt};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextStack);
  pthread_t thread;
  const int rc = pthread_create(
      &thread, &attr,
      [](void* p) -> void* {
        auto* j = static_cast<ContextJob*>(p);
        j->built = build_app_context(*j->assets);
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) fatal(std::string("unable to create thread with 8MiB stack: ") + std::strerror(rc));
  pthread_join(thread, nullptr);
  if (!job.built || !*job.built) {
    std::fprintf(stderr, "the generated application context failed during its creation%s%s\n", job.built ? ": " : "",
                 job.built ? job.built->error().c_str() : "");
    std::_Exit(kStartupFailed);
  }
  return std::move(**job.built);
}

struct Running {
  const AppContext* context = nullptr;
  smoke::Smoke* smoke = nullptr;
  std::filesystem::path data_dir;
  std::vector<std::filesystem::path> launch_files;
  std::unique_ptr<Shell> shell;
  int exit_code = 0;
};

void add_menu_actions(GtkApplication* app, Running& r) {
  for (std::string_view id : {kQuitItem, kNewWindowItem}) {
    GSimpleAction* action = g_simple_action_new(std::string(id).c_str(), nullptr);
    g_signal_connect(action, "activate", G_CALLBACK(+[](GSimpleAction* a, GVariant*, gpointer data) {
                       auto* running = static_cast<Running*>(data);
                       if (running->shell) running->shell->menu_item(g_action_get_name(G_ACTION(a)));
                     }),
                     &r);
    g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(action));
    g_object_unref(action);
  }
}

// The event loop is ready: the configured windows, then the setup hook.
void on_activate(GtkApplication* app, gpointer data) {
  auto* r = static_cast<Running*>(data);
  if (r->shell) return;
  // The display is open from here on; the quit item's key works in every document window.
  const char* quit_keys[] = {"<Primary>q", nullptr};
  gtk_application_set_accels_for_action(app, "app.velkora-quit", quit_keys);
  ShellSettings settings;
  settings.application = app;
  settings.exit = [r, app](int code) {
    r->exit_code = code;
    g_application_quit(G_APPLICATION(app));
  };
  settings.web_data = r->data_dir / "webview";
  settings.smoke = r->smoke;
  r->shell = std::make_unique<Shell>(*r->context, std::move(settings));
  r->shell->offer(std::move(r->launch_files));
  r->shell->open_configured_windows();
  r->shell->setup(r->data_dir);
}

// A command line reaches the first instance: its own (the start-up continues as "activate") or a
// later start's, whose files it opens. The later start ends with the answer given here.
int on_command_line(GApplication* app, GApplicationCommandLine* line, gpointer data) {
  auto* r = static_cast<Running*>(data);
  if (!g_application_command_line_get_is_remote(line)) {
    g_application_activate(app);
    return 0;
  }
  int argc = 0;
  gchar** argv = g_application_command_line_get_arguments(line, &argc);
  std::vector<std::string> args(argv, argv + argc);
  g_strfreev(argv);
  const gchar* cwd = g_application_command_line_get_cwd(line);
  if (r->shell) launch::second_start(*r->shell, args, cwd ? std::filesystem::path(cwd) : std::filesystem::path());
  return 0;
}

}  // namespace

int run(const AssetTable& assets, int argc, char** argv) {
  const AppContext context = build_context(assets);

  // One directory for the whole process: the private fallback is made afresh by each call.
  auto dir = app_common::session::data_dir(context.config.identifier, app_common::session::DataDirEnv::from_process());
  if (!dir) fatal("no data directory: " + dir.error().text());
  // Private from the start: the web view makes its own folders in it before the stores write.
  if (auto made = app_common::session::make_private_directory(*dir); !made)
    std::fprintf(stderr, "velkora-prisk: the data directory %s could not be made: %s\n", dir->c_str(),
                 made.error().text().c_str());

  Running r;
  r.context = &context;
  r.data_dir = *dir;
  const std::vector<std::string> args(argv, argv + argc);
  r.launch_files = launch::own_files(args);
  smoke::Smoke smoke(args, launch::working_dir());
  r.smoke = &smoke;

  // A later start hands its command line to the running instance; a self-test runs on its own.
  const bool unique = launch::single_instance(args);
  GtkApplication* app = gtk_application_new(context.config.identifier.c_str(),
                                            unique ? G_APPLICATION_HANDLES_COMMAND_LINE : G_APPLICATION_NON_UNIQUE);
  if (!app) fatal("error while building Velkora Prisk: the application could not be made");
  add_menu_actions(app, r);
  g_signal_connect(app, "activate", G_CALLBACK(on_activate), &r);
  if (unique) g_signal_connect(app, "command-line", G_CALLBACK(on_command_line), &r);
  // Launch files are read here; GApplication sees the command line only to hand it over.
  char* program[] = {argv[0], nullptr};
  const int status =
      unique ? g_application_run(G_APPLICATION(app), argc, argv) : g_application_run(G_APPLICATION(app), 1, program);
  r.shell.reset();
  g_object_unref(app);
  return status != 0 ? status : r.exit_code;
}

}  // namespace app_prisk_lib
