#pragma once
// The built-in motion path of each motion-path preset and direction.
#include <optional>
#include <string>

#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/effect.hpp"

namespace model_prisk::motion {

// The preset path in normal form, or none for "pathCustom" and every effect that is not a motion
// path. Without a direction, "pathLines", "pathArcs" and "pathTurns" take their default direction,
// down; "pathShapes" and "pathLoops" have one path whatever the direction.
std::optional<std::string> default_path(anim::Effect effect, std::optional<anim::Direction> direction);

}  // namespace model_prisk::motion
