// The readers of the transition commands, compiled once here.
#include "prisk_core/command/transition_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetTransition)
JSON_READ_CODEC_DEFINE(prisk_core::command::ApplyTransitionToAll)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetTransitionSound)
