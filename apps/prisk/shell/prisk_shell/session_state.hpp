#pragma once
// The one session store of the process (recent list and recovery snapshots in the data directory)
// behind one lock. The lock covers exactly one store operation, never a document read or a call
// into another component, so a read-modify-write of the recent list is atomic for every user in the
// process while slow file work never waits on it.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_session/session/dir_storage.hpp"
#include "app_session/session/records.hpp"
#include "app_session/session/session.hpp"
#include "prisk_shell/file_error.hpp"
#include "prisk_shell/opened_file.hpp"

namespace app_prisk_lib {

using app_common::session::RecentEntry;
using app_common::session::RecoveryEntry;
using app_common::session::RecoveryInfo;

class SessionState {
 public:
  explicit SessionState(std::filesystem::path data_dir);

  // Adds the file under its last path component (the whole text when it has none) with the time now.
  FileResult<std::vector<RecentEntry>> record(std::string_view path);
  FileResult<std::vector<RecentEntry>> record_named(std::string_view path, std::string name);
  // The listed file's bytes, read whole; it goes to the head of the list once it has opened. A
  // listed file that no longer exists loses its entry.
  FileResult<std::string> open_recent(std::string_view path);
  // Whether the list holds this exact path text.
  FileResult<bool> is_recent(std::string_view path);

  FileResult<std::vector<RecentEntry>> recent_list();
  FileResult<std::optional<RecoveryEntry>> recovery_get(std::string_view id);
  FileResult<void> recovery_put(const RecoveryEntry& entry);
  FileResult<std::vector<RecoveryInfo>> recovery_list();
  // A snapshot that does not exist counts as removed.
  FileResult<void> recovery_remove(std::string_view id);

 private:
  std::mutex mutex_;
  app_common::session::Session<app_common::session::DirStorage> session_;
};

// The recent list's display name of a path: its last component, or the whole text when it has none
// (the root, a path ending in "..").
std::string recent_name(std::string_view path);

}  // namespace app_prisk_lib
