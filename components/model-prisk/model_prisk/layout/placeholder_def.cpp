#include "model_prisk/layout/placeholder_def.hpp"

namespace model_prisk::layout {

master::LevelStyle* PlaceholderDef::level_override_mut(std::uint8_t level) {
  if (level == 0 || level > max_override_levels) return nullptr;
  if (levels.size() < level) levels.resize(level);
  return &levels[level - 1];
}

void PlaceholderDef::trim_levels() {
  while (!levels.empty() && levels.back().is_empty()) levels.pop_back();
}

}  // namespace model_prisk::layout
