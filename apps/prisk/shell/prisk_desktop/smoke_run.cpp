/*
 * Runs the self-test from page load to verdict. A finished load of the main window arms the
 * watchdog and starts the probe script in the page; the report is later checked by run_report,
 * which passes the outcome to finish. The checks run off the main thread, so DesktopWindows turns
 * each window question into a callback for the main thread and waits for its answer. The link
 * carries what both sides share: the alive marker and the closing flag.
 */
#include "prisk_desktop/smoke_run.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <thread>

#include "prisk_desktop/main_thread_wait.hpp"
#include "prisk_desktop/pdf.hpp"
#include "prisk_shell/smoke_probe.hpp"
#include "prisk_shell/smoke_report.hpp"

namespace app_prisk_lib::smoke {
namespace {

// The window system for the checks: every question goes to the main thread and waits there; once
// the shell is closing the answers are empty.
class DesktopWindows : public WindowSystem {
 public:
  explicit DesktopWindows(const MainThreadLink& link) : link_(link) {}

  std::vector<std::string> labels() override {
    return ask<std::vector<std::string>>([](const MainThreadLink& l) { return l.app->labels(); });
  }
  std::string title(const std::string& label) override {
    return ask<std::string>([label](const MainThreadLink& l) -> std::string {
      webapp::Window* w = l.app->window(label);
      // A missing window, one without a GTK window and a null title all become "", since a
      // std::string must not be built from a null pointer.
      const char* t = w && w->gtk_window() ? gtk_window_get_title(w->gtk_window()) : nullptr;
      return t ? t : "";
    });
  }
  Routed open(std::vector<std::filesystem::path> paths, const std::string& from) override {
    return ask<Routed>([paths, from](const MainThreadLink& l) { return l.desktop->open(paths, from); });
  }
  std::expected<void, std::string> close(const std::string& label) override {
    return ask<std::expected<void, std::string>>([label](const MainThreadLink& l) -> std::expected<void, std::string> {
      webapp::Window* w = l.app->window(label);
      // An unknown label is an error, but success means only that closing was requested; exists()
      // tells whether the window is still there.
      if (!w) return std::unexpected("no window labelled " + label);
      w->request_close();
      return {};
    });
  }
  bool exists(const std::string& label) override {
    return ask<bool>([label](const MainThreadLink& l) { return l.app->window(label) != nullptr; });
  }
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
  void sleep(std::chrono::milliseconds pause) override { std::this_thread::sleep_for(pause); }

 private:
  template <class T, class F>
  T ask(F question) {
    // The callback owns copies of the link and the question, so it needs neither this object nor
    // the caller's stack when its turn comes.
    auto got = ask_main_thread<T>(
        [link = link_, question = std::move(question)](std::function<void(T)> answer) {
          // Tested on the main thread just before the question runs, because the app and desktop
          // pointers in the link must not be used once the shell is gone.
          if (link.alive.expired()) return answer(T{});
          answer(question(link));
        },
        link_.closing);
    return got ? std::move(*got) : T{};
  }

  MainThreadLink link_;
};

}  // namespace

void on_page_load(Smoke& smoke, webapp::App& app, const std::string& label, webapp::PageLoad load) {
  // start() is reached only by a finished load of "main"; when it returns false, neither the
  // watchdog nor the probe is begun.
  if (load != webapp::PageLoad::Finished || label != "main") return;
  if (!smoke.start()) return;
  // Armed before the script is started, so that a probe that hangs is covered too.
  watchdog();
  // A probe that cannot be run leaves the verdict to the watchdog.
  if (webapp::Window* w = app.window(label); w && w->view())
    webkit_web_view_evaluate_javascript(w->view(), kProbeScript.data(), static_cast<gssize>(kProbeScript.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Belongs on a worker: it waits for answers that the main thread has to give.
void run_report(const Smoke& smoke, const MainThreadLink& link, windows::Docs& docs, SessionState& session,
                const windows::CurrentDoc& current, Report report) {
  DesktopWindows system(link);
  // Looks the view up by label at each call instead of keeping a pointer, which would dangle if
  // the window closed during the checks.
  auto view = [link, label = current.label]() -> WebKitWebView* {
    if (link.alive.expired()) return nullptr;
    webapp::Window* w = link.app->window(label);
    return w ? w->view() : nullptr;
  };
  ReportServices services{
      system,
      docs,
      session,
      current,
      [&](const std::filesystem::path& path) -> std::expected<void, std::string> {
        auto printed = pdf::smoke_pdf(view, path);
        if (!printed) return std::unexpected(printed.error().message());
        return {};
      },
      [](const std::string& line) {
        // Flushed line by line, so that lines already reported are out even if the process ends
        // abruptly.
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
      },
  };
  std::optional<std::string> pdf_path;
  // An unset variable leaves the optional empty, which stays distinct from a variable set to an
  // empty path.
  if (const char* p = std::getenv(kPdfVariable)) pdf_path = p;
  Report checked = run_checks(smoke, std::move(report), pdf_path, services);
  finish(smoke, kAppName, system.title(current.label), checked);
}

}  // namespace app_prisk_lib::smoke
