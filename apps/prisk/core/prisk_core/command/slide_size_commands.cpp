// The readers of the slide size commands, compiled once here.
#include "prisk_core/command/slide_size_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetSlideSize)
JSON_READ_CODEC_DEFINE(prisk_core::command::RestoreSlideSize)
