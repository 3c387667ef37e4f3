// The readers of the slide size, background and header/footer commands, compiled once here.
#include "prisk_core/command/size_background_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetSlideSize)
JSON_READ_CODEC_DEFINE(prisk_core::command::RestoreSlideSize)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetSlideBackground)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetBackground)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetBackgroundPicture)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetHeaderFooter)
