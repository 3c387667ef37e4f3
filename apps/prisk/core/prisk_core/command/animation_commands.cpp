// The readers of the animation commands, compiled once here.
#include "prisk_core/command/animation_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::AddAnimation)
JSON_READ_CODEC_DEFINE(prisk_core::command::UpdateAnimation)
JSON_READ_CODEC_DEFINE(prisk_core::command::RemoveAnimation)
JSON_READ_CODEC_DEFINE(prisk_core::command::ReorderAnimation)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetAnimationOrder)
