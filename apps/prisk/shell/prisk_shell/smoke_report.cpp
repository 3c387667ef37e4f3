/*
 * Adds the shell's own checks to the page's report. run_checks takes the report by value and uses
 * its error as the chain between steps: the first failure fills it, the later steps see it and are
 * skipped, and the returned report carries it to the verdict.
 */
#include "prisk_shell/smoke_report.hpp"

namespace app_prisk_lib::smoke {
namespace {

std::vector<std::string> recent_paths(SessionState& session) {
  std::vector<std::string> out;
  auto list = session.recent_list();
  // An unreadable list looks like an empty one, so the check fails as "not on the recent list" and
  // can be tried again.
  if (!list) return out;
  for (const RecentEntry& e : *list)
    if (e.path) out.push_back(*e.path);
  return out;
}

// Reads title, binding and list afresh on each call, so a retry sees progress. Needs at least one
// launch path, which run_checks makes sure of.
std::expected<void, std::string> opened_once(const Smoke& smoke, ReportServices& s) {
  return check_opened(smoke.launch_paths().front(), s.system.title(s.current.label), s.current.doc->binding.current(),
                      recent_paths(s.session));
}

}  // namespace

Report run_checks(const Smoke& smoke, Report report, const std::optional<std::string>& pdf_path,
                  ReportServices& services) {
  if (!smoke.enabled()) return report;
  if (!report.error && pdf_path) {
    if (auto printed = services.pdf(std::filesystem::path(*pdf_path)); !printed)
      report.error = "PDF: " + printed.error();
  }
  const auto& paths = smoke.launch_paths();
  if (!report.error && !paths.empty()) {
    auto opened = wait_for(services.system, kOpenedLimit, [&] { return opened_once(smoke, services); });
    if (!opened) report.error = "open with a file: " + opened.error();
  }
  if (!report.error && paths.size() >= 2) {
    auto windows = check_windows(services.system, services.docs, paths);
    if (windows) services.print(*windows);
    else report.error = "one window per document: " + windows.error();
  }
  return report;
}

}  // namespace app_prisk_lib::smoke
