#pragma once
// The self-test on the desktop: the start step in the page-load hook, and the report's checks run
// on a worker with the window system asked on the main thread.
#include <string>

#include "prisk_desktop/file_work.hpp"
#include "prisk_shell/docs.hpp"
#include "prisk_shell/session_state.hpp"
#include "prisk_shell/smoke.hpp"
#include "webapp/app.hpp"

namespace app_prisk_lib::smoke {

// The first finished load of "main" in a self-test arms the watchdog and runs the probe there.
void on_page_load(Smoke& smoke, webapp::App& app, const std::string& label, webapp::PageLoad load);

// On a worker: the backend's checks, then the verdict, which ends the process. Returns only when
// the self-test is off.
void run_report(const Smoke& smoke, const MainThreadLink& link, windows::Docs& docs, SessionState& session,
                const windows::CurrentDoc& current, Report report);

}  // namespace app_prisk_lib::smoke
