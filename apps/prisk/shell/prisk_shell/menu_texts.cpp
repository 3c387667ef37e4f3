#include "prisk_shell/menu_texts.hpp"

JSON_CODEC_DEFINE(app_prisk_lib::MenuTexts)

namespace app_prisk_lib {

bool MenuState::store(const MenuTexts& texts) {
  std::lock_guard lock(mutex_);
  if (texts_ && *texts_ == texts) return false;
  texts_ = texts;
  return true;
}

std::optional<MenuTexts> MenuState::current() const {
  std::lock_guard lock(mutex_);
  return texts_;
}

}  // namespace app_prisk_lib
