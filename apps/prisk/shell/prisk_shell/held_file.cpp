#include "prisk_shell/held_file.hpp"

#include <utility>

namespace app_prisk_lib::windows {

void HeldFile::put(std::string bytes) {
  std::optional<std::string> old;  // freed outside the lock
  std::lock_guard lock(mutex_);
  old = std::exchange(bytes_, std::move(bytes));
}

std::optional<std::string> HeldFile::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(bytes_, std::nullopt);
}

}  // namespace app_prisk_lib::windows
