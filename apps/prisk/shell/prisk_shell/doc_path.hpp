#pragma once
// The file a document window is bound to, and the file on its way in. A window becomes bound only
// when the file's bytes were opened successfully; a new presentation unbinds it, a snapshot or a
// "load" leaves it unbound but no longer empty. Paths keep the operating system's bytes: a name
// that is not UTF-8 still names its own file.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace app_prisk_lib::windows {

class DocPath {
 public:
  // Binds (or unbinds) directly, after a save; forgets the file being opened.
  void set(std::optional<std::filesystem::path> path);
  // The bound file, else the file being opened.
  std::optional<std::filesystem::path> bound() const;
  std::optional<std::filesystem::path> current() const;
  void opening(std::filesystem::path path);
  // After a dispatch request of a readable type. Only a successful reply ({"ok"…) binds or unbinds;
  // any reply to "openPptx" or to a replacing request forgets the file being opened. Answers the
  // file that the request has just bound: a file whose bytes the engine opened.
  std::optional<std::filesystem::path> observe(std::string_view request, std::string_view reply);

  bool loaded() const;
  // No file, nothing on its way in, nothing loaded.
  bool untouched() const;

 private:
  mutable std::mutex mutex_;
  std::optional<std::filesystem::path> path_;
  std::optional<std::filesystem::path> opening_;
  bool loaded_ = false;
};

}  // namespace app_prisk_lib::windows
