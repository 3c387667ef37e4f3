/*
 * Judges a self-test run and ends the process with the verdict. The page's report is decoded by
 * read_report, finish passes it to check, and the outcome goes out as one line: a pass on standard
 * output, a failure through fail on standard error, and either one to the report file by
 * write_out. check_opened judges the launch file but only returns its result, so a caller can try
 * again. The watchdog thread shares no state with the rest and reaches the same fail when its
 * delay runs out first.
 */
#include "prisk_shell/smoke.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

#include "app_session/launch/args.hpp"
#include "base/quoted.hpp"
#include "base/utf8.hpp"
#include "json/json.hpp"
#include "prisk_shell/ipc_args.hpp"

JSON_CODEC_DEFINE(app_prisk_lib::smoke::Report)

namespace app_prisk_lib::smoke {
namespace {

using Failure = std::unexpected<std::string>;

// The shown form in failure texts: None for no binding, otherwise Some("...") around the repaired
// path.
std::string optional_path(const std::optional<std::filesystem::path>& path) {
  return path ? "Some(" + base::quoted(path_text(*path)) + ")" : "None";
}

}  // namespace

Smoke::Smoke(std::span<const std::string> args, const std::filesystem::path& cwd)
    : launch_paths_(app_common::launch::paths_from_args(args, cwd)) {
  // Starts at 1 because the first argument is the program's name; an empty list skips the loop as
  // well.
  for (std::size_t i = 1; i < args.size(); ++i)
    if (args[i] == kSwitch) enabled_ = true;
}

std::expected<Report, std::string> read_report(const json::Value& args, std::string_view command) {
  const json::Value* v = arg_member(args, "report");
  // Only the array form is counted here: ["pong"] is refused with length 1 where 3 is expected. An
  // object goes on to read_arg, where each member is optional.
  if (v && v->is_array() && v->as_array().size() != 3)
    return std::unexpected(invalid_args(
        "report", command,
        json::Error::invalid_length(v->as_array().size(), json::struct_expectation("Report", 3)).message()));
  return read_arg<Report>(args, "report", command);
}

std::string file_name(const std::filesystem::path& path) { return base::utf8::repaired(path.filename().native()); }

std::string path_text(const std::filesystem::path& path) { return base::utf8::repaired(path.native()); }

std::string quoted_list(std::span<const std::string> texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) out += ", ";
    out += base::quoted(texts[i]);
  }
  return out + "]";
}

std::expected<std::string, std::string> check(std::string_view name, std::string_view version, std::string_view title,
                                              const Report& report) {
  // The page's own error has to come first: the probe then sends null for ping and reply, and the
  // next test would report "no ping reply" in place of the cause.
  if (report.error) return Failure("page script: " + *report.error);
  if (!report.ping) return Failure("no ping reply");
  const std::string expected = std::string(name) + " " + std::string(version);
  if (*report.ping != expected)
    return Failure("ping answered " + base::quoted(*report.ping) + ", expected " + base::quoted(expected));
  if (!report.reply) return Failure("no dispatch reply");
  // The reply is JSON text inside a string of the report, so it needs a parse of its own.
  auto reply = json::parse(*report.reply);
  if (!reply) return Failure("dispatch reply is not JSON: " + reply.error().message());
  const json::Value* ok = reply->is_object() ? reply->find("ok") : nullptr;
  if (!ok) return Failure("dispatch failed: " + json::to_text(*reply));
  // Passes only for a reply shaped like {"ok": {"dirty": false}}; a dirty member that is absent,
  // not a boolean or true is a failure.
  const json::Value* dirty = ok->is_object() ? ok->find("dirty") : nullptr;
  if (!dirty || !dirty->is_bool() || dirty->as_bool())
    return Failure("unexpected documentState: " + json::to_text(*ok));
  if (title.find(name) == std::string_view::npos)
    return Failure("window title " + base::quoted(title) + " lacks " + base::quoted(name));
  return *report.ping + " | " + std::string(title);
}

std::expected<void, std::string> check_opened(const std::filesystem::path& path, std::string_view title,
                                              const std::optional<std::filesystem::path>& bound,
                                              std::span<const std::string> recent) {
  const std::string name = file_name(path);
  if (title.find(name) == std::string_view::npos)
    return Failure("window title " + base::quoted(title) + " lacks the opened file " + base::quoted(name));
  // Compared as paths, so the bytes of a name that is not UTF-8 count, not its shown form.
  if (!bound || *bound != path)
    return Failure("document bound to " + optional_path(bound) + ", expected " + base::quoted(path_text(path)));
  // The list holds text, so this comparison uses the repaired form, unlike the binding above.
  const std::string text = path_text(path);
  for (const std::string& r : recent)
    if (r == text) return {};
  return Failure(text + " is not on the recent list " + quoted_list(recent));
}

void write_out(std::string_view line) {
  const char* out = std::getenv(kOutVariable);
  if (!out) return;
  // Truncating leaves just this verdict in the file, whatever an earlier run wrote.
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << line << '\n';
}

void fail(int status, std::string_view message) {
  const std::string line = "smoke: FAIL " + std::string(message);
  std::fprintf(stderr, "%s\n", line.c_str());
  // _Exit need not flush stdio buffers and runs no destructors, so the line is flushed here; the
  // stream in write_out is closed when that function returns.
  std::fflush(stderr);
  write_out(line);
  std::_Exit(status);
}

void finish(const Smoke& smoke, std::string_view name, std::string_view title, const Report& report) {
  if (!smoke.enabled()) return;
  auto checked = check(name, kAppVersion, title, report);
  // fail does not return, so checked holds a value below.
  if (!checked) fail(1, checked.error());
  const std::string line = "ok " + *checked;
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  write_out(line);
  std::_Exit(0);
}

void watchdog() {
  try {
    // Detached because nobody joins it: whichever of finish and this thread ends the process first
    // decides the status.
    std::thread([] {
      std::this_thread::sleep_for(kWatchdogDelay);
      fail(2, "no report within " + std::to_string(kWatchdogDelay.count()) + " s");
    }).detach();
  } catch (const std::system_error&) {
    std::fprintf(stderr, "failed to spawn thread\n");
    // Without the thread a page that stays silent would leave the self-test with no time limit, so
    // the process stops here.
    std::abort();
  }
}

}  // namespace app_prisk_lib::smoke
