// The readers of the placeholder commands, compiled once here.
#include "prisk_core/command/placeholder_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::AddPlaceholder)
JSON_READ_CODEC_DEFINE(prisk_core::command::RemovePlaceholder)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetPlaceholderPrompt)
