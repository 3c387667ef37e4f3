#pragma once
// The bytes of the file last read for a window's page, kept in the shell until the window's
// engine opens them: a page that asks for it is handed the file's name and path alone, and its
// "openPptx" names the held file instead of carrying the bytes there and back as Base64. One file
// per window; a newer one replaces it, and opening takes it.
#include <mutex>
#include <optional>
#include <string>

namespace app_prisk_lib::windows {

class HeldFile {
 public:
  void put(std::string bytes);
  std::optional<std::string> take();

 private:
  std::mutex mutex_;
  std::optional<std::string> bytes_;
};

}  // namespace app_prisk_lib::windows
