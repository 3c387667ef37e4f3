// The readers of the media clip commands, compiled once here.
#include "prisk_core/command/media_clip_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::InsertMedia)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetMediaProps)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetMediaPoster)
