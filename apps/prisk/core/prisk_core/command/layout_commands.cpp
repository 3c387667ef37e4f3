// The readers of the layout commands, compiled once here.
#include "prisk_core/command/layout_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::AddLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::DuplicateLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::DeleteLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::RenameLayout)
