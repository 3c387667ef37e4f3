#pragma once
// The body of "smoke_report" up to the verdict: the backend's own checks after the page's report,
// each only while nothing has failed — the PDF export when VELKORA_SMOKE_PDF is set, the first
// launch file opened (retried for up to 60 s), and with two or more files the window checks. A
// failure lands in the report's error, which the verdict then reports after "page script: ".
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "prisk_shell/check_windows.hpp"
#include "prisk_shell/docs.hpp"
#include "prisk_shell/session_state.hpp"
#include "prisk_shell/smoke.hpp"

namespace app_prisk_lib::smoke {

struct ReportServices {
  WindowSystem& system;
  windows::Docs& docs;
  SessionState& session;
  const windows::CurrentDoc& current;
  // The PDF of the calling window's page at the path; the error is the failure's display text.
  std::function<std::expected<void, std::string>(const std::filesystem::path&)> pdf;
  // The window-check summary, for standard output.
  std::function<void(const std::string&)> print;
};

// `pdf_path`: the value of VELKORA_SMOKE_PDF, when set.
Report run_checks(const Smoke& smoke, Report report, const std::optional<std::string>& pdf_path,
                  ReportServices& services);

}  // namespace app_prisk_lib::smoke
