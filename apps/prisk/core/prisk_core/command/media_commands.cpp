// The readers of the media store commands, compiled once here.
#include "prisk_core/command/media_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::RemoveMedia)
JSON_READ_CODEC_DEFINE(prisk_core::command::RestoreMedia)
