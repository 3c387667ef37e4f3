// The readers of the master text-style and placeholder property commands, compiled once here.
#include "prisk_core/command/master_style_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetMasterTextStyle)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetMasterPlaceholderProps)
