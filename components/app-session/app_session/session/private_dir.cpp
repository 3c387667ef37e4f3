#include "app_session/session/private_dir.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace app_common::session {

namespace {

namespace fs = std::filesystem;

std::unexpected<SessionError> errno_error() {
  return std::unexpected(SessionError::io({errno, std::generic_category()}));
}

// Makes the folder with mode 0700 exactly (the umask can only take bits away from what mkdir asks);
// one that exists already is left as it is.
std::expected<void, SessionError> make_folder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0) {
    if (::chmod(folder.c_str(), 0700) != 0) return errno_error();
    return {};
  }
  if (errno != EEXIST) return errno_error();
  return {};
}

}  // namespace

std::expected<void, SessionError> make_private_directory(const fs::path& directory) {
  // The missing folders above it, outermost first.
  std::vector<fs::path> missing;
  for (fs::path p = directory.parent_path(); !p.empty() && p != p.parent_path(); p = p.parent_path()) {
    struct stat st{};
    if (::stat(p.c_str(), &st) == 0) break;
    if (errno != ENOENT) return errno_error();
    missing.push_back(p);
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (auto made = make_folder(*it); !made) return made;
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return errno_error();
  struct stat st{};
  if (::stat(directory.c_str(), &st) != 0) return errno_error();
  if (!S_ISDIR(st.st_mode)) return std::unexpected(SessionError::io(std::make_error_code(std::errc::not_a_directory)));
  if ((st.st_mode & 07777) != 0700 && st.st_uid == ::geteuid() && ::chmod(directory.c_str(), 0700) != 0)
    return errno_error();
  return {};
}

}  // namespace app_common::session
