#include "prisk_shell/session_state.hpp"

#include <cerrno>
#include <chrono>

#include "app_session/session/names.hpp"

namespace app_prisk_lib {
namespace {

namespace ss = app_common::session;

template <class T>
FileResult<T> store(std::expected<T, ss::SessionError> r) {
  if (!r) return std::unexpected(FileError::session_store(std::move(r.error())));
  if constexpr (std::is_void_v<T>) return {};
  else return std::move(*r);
}

// Whole milliseconds since the epoch; a clock before the epoch counts as the epoch.
double now_ms() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return ms < 0 ? 0.0 : static_cast<double>(ms);
}

}  // namespace

std::string recent_name(std::string_view path) {
  const std::filesystem::path p{std::string(path)};
  const std::string last = p.filename().string();
  if (last.empty() || last == "..") return std::string(path);
  return last;
}

SessionState::SessionState(std::filesystem::path data_dir) : session_(ss::DirStorage(std::move(data_dir))) {}

FileResult<std::vector<RecentEntry>> SessionState::record(std::string_view path) {
  return record_named(path, recent_name(path));
}

FileResult<std::vector<RecentEntry>> SessionState::record_named(std::string_view path, std::string name) {
  std::lock_guard lock(mutex_);
  return store(session_.add_recent(RecentEntry{std::move(name), std::string(path), std::nullopt, now_ms()}));
}

FileResult<bool> SessionState::is_recent(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto found = session_.recent_path(path);
  if (!found) return std::unexpected(FileError::session_store(std::move(found.error())));
  return found->has_value();
}

FileResult<std::string> SessionState::open_recent(std::string_view path) {
  auto listed = is_recent(path);
  if (!listed) return std::unexpected(std::move(listed.error()));
  if (!*listed) return std::unexpected(FileError::not_recent(std::string(path)));

  auto opened = read_file_bytes(std::filesystem::path(std::string(path)));
  if (!opened) {
    const auto* ec = std::get_if<std::error_code>(&opened.error().detail);
    if (opened.error().kind == FileError::Kind::Io && ec && *ec == std::errc::no_such_file_or_directory) {
      std::lock_guard lock(mutex_);
      auto removed = session_.remove_recent(path);
      if (!removed) return std::unexpected(FileError::session_store(std::move(removed.error())));
    }
    return std::unexpected(std::move(opened.error()));
  }
  return std::move(*opened);
}

FileResult<std::vector<RecentEntry>> SessionState::recent_list() {
  std::lock_guard lock(mutex_);
  return store(session_.recent());
}

FileResult<std::optional<RecoveryEntry>> SessionState::recovery_get(std::string_view id) {
  std::lock_guard lock(mutex_);
  return store(session_.recovery_get(id));
}

FileResult<void> SessionState::recovery_put(const RecoveryEntry& entry) {
  std::lock_guard lock(mutex_);
  return store(session_.recovery_put(entry));
}

FileResult<std::vector<RecoveryInfo>> SessionState::recovery_list() {
  std::lock_guard lock(mutex_);
  return store(session_.recovery_list());
}

FileResult<void> SessionState::recovery_remove(std::string_view id) {
  std::lock_guard lock(mutex_);
  auto name = ss::recovery_name(id);
  if (!name) return std::unexpected(FileError::session_store(std::move(name.error())));
  return store(session_.storage().remove(*name));
}

}  // namespace app_prisk_lib
