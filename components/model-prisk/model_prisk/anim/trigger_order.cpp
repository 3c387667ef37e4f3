/*
 * Lists the distinct triggers and turns an animation's trigger into its place in that list.
 */
#include "model_prisk/anim/trigger_order.hpp"

#include <algorithm>

namespace model_prisk::anim {

std::vector<std::optional<StartOn>> start_triggers(std::span<const Animation> animations) {
  // Starting with none gives the main sequence key 0 even when it is empty: triggers A, none, B
  // give keys 1, 0, 2.
  std::vector<std::optional<StartOn>> triggers{std::nullopt};
  for (const Animation& a : animations)
    if (std::ranges::find(triggers, a.start_on) == triggers.end()) triggers.push_back(a.start_on);
  return triggers;
}

std::size_t trigger_order_key(std::span<const std::optional<StartOn>> triggers, const Animation& animation) {
  return static_cast<std::size_t>(std::ranges::find(triggers, animation.start_on) - triggers.begin());
}

}  // namespace model_prisk::anim
