#pragma once
// Regrouping a slide's animations by start-on trigger: the main click sequence first, then each
// triggered group in the order of its first appearance, every group keeping its own order.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model_prisk/anim/animation.hpp"
#include "model_prisk/anim/start_on.hpp"

namespace model_prisk::anim {

// The distinct start-on triggers of the animations: first none (the main sequence), then every
// trigger in the order in which it first occurs.
std::vector<std::optional<StartOn>> start_triggers(std::span<const Animation> animations);

// The position in `triggers` of the first entry equal to the animation's start-on trigger (the
// size of `triggers` when none is). Sorting stably by this key regroups the animations.
std::size_t trigger_order_key(std::span<const std::optional<StartOn>> triggers, const Animation& animation);

}  // namespace model_prisk::anim
