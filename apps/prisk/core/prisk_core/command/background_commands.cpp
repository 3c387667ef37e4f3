// The readers of the background commands, compiled once here.
#include "prisk_core/command/background_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetSlideBackground)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetBackground)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetBackgroundPicture)
