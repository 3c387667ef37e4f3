/*
 * Runs the window self-test as one sequence against a WindowSystem and the document registry.
 * check_windows waits until every file has its window, reopens the second file, then closes its
 * window under a close guard and checks what remains. The steps build on one another, as the
 * labels found first are the ones focused and closed later. wait_for supplies both the retries
 * and, through a condition that cannot hold, the plain pauses. Failures travel as text in
 * std::expected, and the first one that outlasts its retries ends the run.
 */
#include "prisk_shell/check_windows.hpp"

#include <algorithm>

#include "app_session/windows/labels.hpp"
#include "base/quoted.hpp"
#include "prisk_shell/smoke.hpp"

namespace app_prisk_lib::smoke {
namespace {

using Failure = std::unexpected<std::string>;
using app_common::windows::Focus;
using app_common::windows::Target;

std::vector<std::string> document_windows(WindowSystem& system) {
  std::vector<std::string> labels = system.labels();
  std::erase_if(labels, [](const std::string& l) { return !app_common::windows::is_document_label(l); });
  return labels;
}

std::string target_text(const Target& target) {
  if (const auto* w = std::get_if<app_common::windows::Window>(&target))
    return "Window(" + base::quoted(w->label) + ")";
  if (const auto* f = std::get_if<Focus>(&target)) return "Focus(" + base::quoted(f->label) + ")";
  return "New";
}

// A little over one second: the condition never holds.
void pause(WindowSystem& system) {
  (void)wait_for(system, std::chrono::seconds(1), [] { return std::expected<void, std::string>(Failure("")); });
}

}  // namespace

std::string routed_text(const Routed& routed) {
  std::string out = "[";
  for (std::size_t i = 0; i < routed.size(); ++i) {
    if (i) out += ", ";
    out += "(" + base::quoted(path_text(routed[i].first)) + ", " + target_text(routed[i].second) + ")";
  }
  return out + "]";
}

// The condition runs before the time limit is tested, so it is tried at least once even with a
// zero limit, and the failure returned is the one from the latest try. The limit is tested only
// between tries, so a slow condition can overrun it.
std::expected<void, std::string> wait_for(WindowSystem& system, std::chrono::seconds limit,
                                          const Condition& condition) {
  const auto start = system.now();
  while (true) {
    auto met = condition();
    if (met) return {};
    if (system.now() - start > limit) return met;
    system.sleep(kRetryDelay);
  }
}

std::expected<std::string, std::string> window_holding(WindowSystem& system, windows::Docs& docs,
                                                       const std::filesystem::path& path) {
  const std::string name = file_name(path);
  for (const std::string& label : document_windows(system)) {
    auto doc = docs.get(label);
    // A window without a document, or bound to another file, is passed over; a window bound to
    // this file but wrongly titled fails at once.
    if (!doc || doc->binding.current() != path) continue;
    const std::string title = system.title(label);
    if (title.find(name) == std::string::npos)
      return Failure("window " + label + " has title " + base::quoted(title) + ", expected " + base::quoted(name));
    return label;
  }
  return Failure("no window holds " + path_text(path));
}

// Needs at least two paths, since paths[0] and paths[1] are read without a check.
std::expected<std::string, std::string> check_windows(WindowSystem& system, windows::Docs& docs,
                                                      std::span<const std::filesystem::path> paths) {
  const std::size_t count = paths.size();
  // Each try tests the count and then every file, so a title that is set late only delays success.
  auto all_open = wait_for(system, std::chrono::seconds(60), [&]() -> std::expected<void, std::string> {
    const std::size_t n = document_windows(system).size();
    if (n != count) return Failure(std::to_string(n) + " windows open for " + std::to_string(count) + " documents");
    for (const auto& path : paths)
      if (auto held = window_holding(system, docs, path); !held) return Failure(held.error());
    return {};
  });
  if (!all_open) return Failure(all_open.error());

  auto w1 = window_holding(system, docs, paths[0]);
  if (!w1) return w1;
  auto w2 = window_holding(system, docs, paths[1]);
  if (!w2) return w2;
  if (*w1 == *w2) return Failure("two documents in one window");
  if (*w1 != "main") return Failure("the first document opened in " + *w1 + ", not in the configured window");

  // The count has already matched once; looking again after a pause catches a surplus window that
  // opens late.
  pause(system);
  std::vector<std::string> labels = document_windows(system);
  if (labels.size() != count)
    return Failure(std::to_string(labels.size()) + " windows for " + std::to_string(count) +
                   " documents after starting");
  // Sorted for the final text, so doc-1 comes before main whatever order the system gave.
  std::ranges::sort(labels);

  // The request comes from the first window, so a Focus on the second shows that routing went by
  // the file and not by the asker.
  const Routed routed = system.open({paths[1]}, *w1);
  const bool focused = routed.size() == 1 && routed[0].second == Target(Focus{*w2});
  if (!focused) return Failure("opening " + path_text(paths[1]) + " again routed " + routed_text(routed));
  pause(system);
  if (document_windows(system).size() != count)
    return Failure(std::string("opening an open document again made a new window"));

  const std::string label2 = *w2;
  // The guard has to be set before the close request, or the window could go at once and the
  // exists check below would fail.
  if (auto doc = docs.get(label2)) doc->close_guard.exchange(true);
  else return Failure(std::string("no document for the second window"));
  if (auto closed = system.close(label2); !closed) return Failure(closed.error());
  if (!system.exists(label2)) return Failure(std::string("the close guard did not hold the close"));
  auto gone = wait_for(system, std::chrono::seconds(30), [&]() -> std::expected<void, std::string> {
    if (system.exists(label2)) return Failure("window " + label2 + " did not close after its page answered");
    return {};
  });
  if (!gone) return Failure(gone.error());
  if (docs.get(label2)) return Failure("the document of closed window " + label2 + " is still kept");
  auto kept = window_holding(system, docs, paths[0]);
  if (!kept) return Failure("after closing " + label2 + ": " + kept.error());

  std::string joined;
  for (const std::string& l : labels) joined += (joined.empty() ? "" : "+") + l;
  return "windows " + joined + " \u2192 " + label2 + " closed, " + *kept + " kept";
}

}  // namespace app_prisk_lib::smoke
