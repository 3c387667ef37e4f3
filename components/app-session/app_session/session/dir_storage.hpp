#pragma once
// The session store's files, one per name, in one directory. No lock and no cache: every call goes
// to the file system. A write goes to "." + name + ".tmp" (created afresh, never through a link that
// someone left at that name), is flushed to the device, and is renamed over the name, so a reader
// sees the old content or the new, and a failed write leaves the old file whole.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_session/session/error.hpp"

namespace app_common::session {

class DirStorage {
 public:
  explicit DirStorage(std::filesystem::path directory) : directory_(std::move(directory)) {}

  const std::filesystem::path& directory() const { return directory_; }

  // The file's UTF-8 text; none when it does not exist; StorageIo for any other failure, content
  // that is not UTF-8 included.
  [[nodiscard]] std::expected<std::optional<std::string>, SessionError> read(std::string_view name) const;

  // The regular files with valid storage names, in the directory's own order; a missing directory
  // lists nothing. Links, folders, temporary files and names that are not UTF-8 are left out.
  [[nodiscard]] std::expected<std::vector<std::string>, SessionError> names() const;

  // Replaces the file's whole content, creating the directory and its parents first.
  [[nodiscard]] std::expected<void, SessionError> write(std::string_view name, std::string_view bytes) const;

  // Deletes the file; a missing file counts as removed.
  [[nodiscard]] std::expected<void, SessionError> remove(std::string_view name) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace app_common::session
