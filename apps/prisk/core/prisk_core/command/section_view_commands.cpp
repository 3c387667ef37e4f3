// The readers of the section, view and show-settings commands, compiled once here.
#include "prisk_core/command/section_view_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::AddSection)
JSON_READ_CODEC_DEFINE(prisk_core::command::RenameSection)
JSON_READ_CODEC_DEFINE(prisk_core::command::RemoveSection)
JSON_READ_CODEC_DEFINE(prisk_core::command::MoveSection)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetViewProps)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetShowSettings)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetCustomShows)
JSON_READ_CODEC_DEFINE(prisk_core::command::RestoreSections)
