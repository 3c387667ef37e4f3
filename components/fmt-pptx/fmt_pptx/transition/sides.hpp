#pragma once
// The eight sides of a transition's "dir" attribute: "l", "u", "r", "d", "lu", "ru", "ld", "rd".
#include <optional>
#include <string_view>

#include "model_prisk/anim/direction.hpp"

namespace fmt_pptx::transition {

using model_prisk::anim::Direction;

// The side of exactly one of the eight texts (case-sensitive); none for anything else.
std::optional<Direction> side_from(std::string_view text);

// The letters of a side; none for a direction that is not one of the eight.
std::optional<std::string_view> side_letters(std::optional<Direction> direction);

}  // namespace fmt_pptx::transition
