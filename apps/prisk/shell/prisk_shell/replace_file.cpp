#include "prisk_shell/replace_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace app_prisk_lib {
namespace {

std::error_code errno_code() { return {errno, std::generic_category()}; }

// The file a chain of links ends at; the path itself when it is no link or does not exist yet.
std::expected<std::filesystem::path, std::error_code> final_target(const std::filesystem::path& target) {
  std::filesystem::path p = target;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(p, ec)) return p;
    std::filesystem::path next = std::filesystem::read_symlink(p, ec);
    if (ec) return std::unexpected(ec);
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return std::unexpected(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

// The mode a new file gets from open(2): 0666 less the process's umask, read without changing it
// (setting it to read it would race with files other threads create meanwhile).
mode_t new_file_mode() {
  mode_t mask = 022;
  if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, "Umask:", 6) == 0) {
        mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
        break;
      }
    std::fclose(f);
  }
  return static_cast<mode_t>(0666 & ~mask);
}

std::error_code write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno_code();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// The temporary files that writes in this process have open, so that a write beside them does not
// take them for leftovers; the lock also covers making a name and entering it.
std::mutex live_lock;
std::set<std::string>& live_temporaries() {
  static std::set<std::string> live;
  return live;
}

constexpr std::string_view kTempSuffix = "XXXXXX";

// Whether `entry` is a name this function gives the temporary file of `file_name`: ".", the name,
// ".", then the six letters or digits that mkostemp puts in place of the X's.
bool is_temporary_of(std::string_view entry, std::string_view file_name) {
  const std::size_t head = file_name.size() + 2;
  if (entry.size() != head + kTempSuffix.size() || entry[0] != '.' || entry.substr(1, file_name.size()) != file_name ||
      entry[head - 1] != '.')
    return false;
  for (char c : entry.substr(head))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Removes the temporary files that earlier writes of `file_name` left in `folder` when they were
// cut short (the program killed, the machine stopped): regular files of this user, named as this
// function names them, that no write in this process has open. Links and other users' files stay.
// Nothing here can fail the write: a leftover that cannot be removed is left for the next one.
void remove_leftover_temporaries(const std::filesystem::path& folder, const std::string& file_name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dfd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (!is_temporary_of(name, file_name) || live_temporaries().contains((folder / name).string())) continue;
    struct stat st{};
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlinkat(dfd, e->d_name, 0);
  }
  ::closedir(dir);
}

// A new temporary file beside `file`, entered among the live ones; removed from them by `done`.
int make_temporary(const std::filesystem::path& folder, const std::string& file_name, std::string& temp) {
  std::lock_guard lock(live_lock);
  remove_leftover_temporaries(folder, file_name);
  temp = (folder / ("." + file_name + "." + std::string(kTempSuffix))).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd >= 0) live_temporaries().insert(temp);
  return fd;
}

void done(const std::string& temp) {
  std::lock_guard lock(live_lock);
  live_temporaries().erase(temp);
}

}  // namespace

std::expected<void, std::error_code> replace_file(const std::filesystem::path& target, std::string_view bytes) {
  auto resolved = final_target(target);
  if (!resolved) return std::unexpected(resolved.error());
  const std::filesystem::path& file = *resolved;

  struct stat old{};
  mode_t mode = 0;
  if (::stat(file.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return std::unexpected(std::make_error_code(std::errc::is_a_directory));
    mode = old.st_mode & 07777;
    // Renaming over the file needs only the folder's permission: a file the user may not write, or
    // one that nobody may (read-only for everyone, which the superuser is not stopped by), is
    // refused as the system refuses writing it.
    if ((mode & 0222) == 0 || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
      return std::unexpected(std::make_error_code(std::errc::permission_denied));
  } else if (errno == ENOENT) {
    mode = new_file_mode();
  } else {
    return std::unexpected(errno_code());
  }

  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string temp;
  const int fd = make_temporary(folder, file.filename().string(), temp);
  if (fd < 0) return std::unexpected(errno_code());

  std::error_code ec = write_all(fd, bytes);
  if (!ec && ::fchmod(fd, mode) != 0) ec = errno_code();
  if (!ec && ::fsync(fd) != 0) ec = errno_code();
  if (::close(fd) != 0 && !ec) ec = errno_code();
  if (!ec && ::rename(temp.c_str(), file.c_str()) != 0) ec = errno_code();
  if (ec) ::unlink(temp.c_str());
  done(temp);
  if (ec) return std::unexpected(ec);
  return {};
}

}  // namespace app_prisk_lib
