#pragma once
// The self-test mode ("--smoke"): the program starts for real, its page reports what "ping" and
// "dispatch" answered, the shell checks that and what it can see itself (the opened file, the
// windows), and the process ends with the verdict: 0 passed, 1 a check failed, 2 no verdict in
// time. Without the switch nothing here does anything.
#include <atomic>
#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/record.hpp"
#include "json/value.hpp"

namespace app_prisk_lib::smoke {

inline constexpr std::string_view kAppName = "Velkora Prisk";
inline constexpr std::string_view kAppVersion = "3.14159.0";
inline constexpr std::chrono::seconds kWatchdogDelay{120};
inline constexpr std::chrono::seconds kOpenedLimit{60};
inline constexpr std::chrono::milliseconds kRetryDelay{200};
inline constexpr std::string_view kSwitch = "--smoke";
inline constexpr const char* kOutVariable = "VELKORA_SMOKE_OUT";
inline constexpr const char* kPdfVariable = "VELKORA_SMOKE_PDF";

// The self-test state of the process; only `started` ever changes.
class Smoke {
 public:
  // `args` with the program's name first; `cwd` is what relative launch files are taken from.
  Smoke(std::span<const std::string> args, const std::filesystem::path& cwd);

  const std::vector<std::filesystem::path>& launch_paths() const { return launch_paths_; }
  bool enabled() const { return enabled_; }
  // True exactly once, for the first call in an enabled self-test: the start step runs then.
  bool start() { return enabled_ && !started_.exchange(true); }

 private:
  std::vector<std::filesystem::path> launch_paths_;
  bool enabled_ = false;
  std::atomic<bool> started_{false};
};

// What the page's probe saw.
struct Report {
  std::optional<std::string> ping;
  std::optional<std::string> reply;
  std::optional<std::string> error;
};

// The argument "report" of "smoke_report": its array form must have all three members.
[[nodiscard]] std::expected<Report, std::string> read_report(const json::Value& args, std::string_view command);

// The page's report and the dispatch reply judged: the detail of a pass, or the failure text.
std::expected<std::string, std::string> check(std::string_view name, std::string_view version, std::string_view title,
                                              const Report& report);
// The first launch file shows in the window's title, the window is bound to it and it is on the
// recent list.
std::expected<void, std::string> check_opened(const std::filesystem::path& path, std::string_view title,
                                              const std::optional<std::filesystem::path>& bound,
                                              std::span<const std::string> recent);

// The last component of a path as text (U+FFFD for bytes that are not UTF-8); empty without one.
std::string file_name(const std::filesystem::path& path);
// A path as text, U+FFFD for bytes that are not UTF-8.
std::string path_text(const std::filesystem::path& path);
// "[\"a\", \"b\"]": each text in quoted form.
std::string quoted_list(std::span<const std::string> texts);

// The line into the file VELKORA_SMOKE_OUT names, when set; any failure is ignored.
void write_out(std::string_view line);
// "smoke: FAIL " + message on standard error and into the report file, then the process ends.
[[noreturn]] void fail(int status, std::string_view message);
// The verdict on the standard streams and in the report file, and the process ends with it;
// returns at once when the self-test is off.
void finish(const Smoke& smoke, std::string_view name, std::string_view title, const Report& report);
// A thread that ends the process with status 2 once the delay has passed.
void watchdog();

}  // namespace app_prisk_lib::smoke

template <>
struct json::Record<app_prisk_lib::smoke::Report> {
  using R = app_prisk_lib::smoke::Report;
  static constexpr std::string_view name = "Report";
  static constexpr auto members = json::Members{
      json::optional("ping", &R::ping),
      json::optional("reply", &R::reply),
      json::optional("error", &R::error),
  };
};
JSON_CODEC(app_prisk_lib::smoke::Report);
