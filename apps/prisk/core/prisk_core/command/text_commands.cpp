// The readers of the text commands, compiled once here.
#include "prisk_core/command/text_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetTextBody)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetRunProps)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetParagraphProps)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetBodyProps)
