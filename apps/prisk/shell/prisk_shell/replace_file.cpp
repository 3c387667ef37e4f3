#include "prisk_shell/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  } else if (errno == ENOENT) {
    mode = new_file_mode();
  } else {
    return std::unexpected(errno_code());
  }

  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return std::unexpected(errno_code());

  std::error_code ec = write_all(fd, bytes);
  if (!ec && ::fchmod(fd, mode) != 0) ec = errno_code();
  if (!ec && ::fsync(fd) != 0) ec = errno_code();
  if (::close(fd) != 0 && !ec) ec = errno_code();
  if (!ec && ::rename(temp.c_str(), file.c_str()) != 0) ec = errno_code();
  if (ec) {
    ::unlink(temp.c_str());
    return std::unexpected(ec);
  }
  return {};
}

}  // namespace app_prisk_lib
