// The readers of the arrangement commands, compiled once here.
#include "prisk_core/command/arrange_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::ZOrder)
JSON_READ_CODEC_DEFINE(prisk_core::command::Align)
JSON_READ_CODEC_DEFINE(prisk_core::command::Distribute)
JSON_READ_CODEC_DEFINE(prisk_core::command::Group)
JSON_READ_CODEC_DEFINE(prisk_core::command::Ungroup)
