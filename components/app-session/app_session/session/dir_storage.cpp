#include "app_session/session/dir_storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app_session/session/names.hpp"
#include "app_session/session/private_dir.hpp"
#include "base/try.hpp"
#include "base/utf8.hpp"

namespace app_common::session {

namespace {

namespace fs = std::filesystem;

std::unexpected<SessionError> errno_error() {
  return std::unexpected(SessionError::io({errno, std::generic_category()}));
}

std::expected<void, SessionError> check_name(std::string_view name) {
  if (!is_storage_name(name)) return std::unexpected(SessionError::invalid_name(name));
  return {};
}

// Closes the descriptor on every way out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, reporting the failure that a deferred write may only show here.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::expected<void, SessionError> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno_error();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

std::expected<std::optional<std::string>, SessionError> DirStorage::read(std::string_view name) const {
  TRY(check_name(name));
  Fd fd(::open((directory_ / name).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    return errno_error();
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno_error();
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  if (!base::utf8::is_valid(text))
    return std::unexpected(SessionError::storage_io("stream did not contain valid UTF-8"));
  return text;
}

std::expected<std::vector<std::string>, SessionError> DirStorage::names() const {
  std::vector<std::string> out;
  std::error_code ec;
  fs::directory_iterator it(directory_, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return out;
    return std::unexpected(SessionError::io(ec));
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::unexpected(SessionError::io(ec));
    std::string name = it->path().filename().string();
    if (!base::utf8::is_valid(name) || !is_storage_name(name)) continue;
    const auto status = it->symlink_status(ec);
    if (ec) return std::unexpected(SessionError::io(ec));
    if (status.type() == fs::file_type::regular) out.push_back(std::move(name));
  }
  if (ec) return std::unexpected(SessionError::io(ec));
  return out;
}

std::expected<void, SessionError> DirStorage::write(std::string_view name, std::string_view bytes) const {
  TRY(check_name(name));
  TRY(make_private_directory(directory_));

  std::string tmp_name = ".";
  tmp_name += name;
  tmp_name += ".tmp";
  const fs::path tmp = directory_ / tmp_name;
  // Whatever is left at the temporary name (a stale file, or a link planted by someone else) is
  // removed, never opened: the file is then created afresh, and creation fails rather than follow
  // a link that appears in between.
  if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return errno_error();
  Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.get() < 0) return errno_error();
  // Readable by its owner alone, whatever the umask left of the mode asked for.
  if (::fchmod(fd.get(), 0600) != 0) return errno_error();
  TRY(write_all(fd.get(), bytes));
  // Flushed before the rename, so that after a crash the name holds the old content or the new,
  // never an empty file.
  if (::fsync(fd.get()) != 0) return errno_error();
  if (!fd.close()) return errno_error();
  if (::rename(tmp.c_str(), (directory_ / name).c_str()) != 0) return errno_error();
  return {};
}

std::expected<void, SessionError> DirStorage::remove(std::string_view name) const {
  TRY(check_name(name));
  if (::unlink((directory_ / name).c_str()) != 0 && errno != ENOENT) return errno_error();
  return {};
}

}  // namespace app_common::session
