#include "prisk_shell/opened_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <utility>

#include "app_session/launch/args.hpp"
#include "base/base64.hpp"
#include "base/utf8.hpp"

JSON_CODEC_DEFINE(app_prisk_lib::OpenedFile)

namespace app_prisk_lib {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

// The whole content in one pass; a file that grows while it is read is read to its new end.
std::expected<std::string, std::error_code> read_all(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(last_error());
  std::string out;
  struct stat st{};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::error_code ec = last_error();
      ::close(fd);
      return std::unexpected(ec);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace

std::expected<std::string, FileError> read_file_bytes(const std::filesystem::path& path) {
  auto bytes = read_all(path);
  if (!bytes) return std::unexpected(FileError::io(bytes.error()));
  return std::move(*bytes);
}

std::expected<OpenedFile, FileError> read_file(const std::filesystem::path& path) {
  auto bytes = read_file_bytes(path);
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  OpenedFile out = held_answer(path);
  out.held = false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  out.bytes_base64 = base::base64_encode(std::span(data, bytes->size()));
  return out;
}

OpenedFile held_answer(const std::filesystem::path& path) {
  OpenedFile out;
  out.path = base::utf8::repaired(path.native());
  out.name = base::utf8::repaired(path.filename().native());
  out.held = true;
  return out;
}

std::expected<std::filesystem::path, FileError> into_path(const DialogAnswer& answer) {
  if (const auto* path = std::get_if<std::filesystem::path>(&answer)) return *path;
  auto local = app_common::launch::file_url_path(std::get<DialogUrl>(answer).url);
  if (!local) return std::unexpected(FileError::non_file_path());
  return *local;
}

}  // namespace app_prisk_lib
