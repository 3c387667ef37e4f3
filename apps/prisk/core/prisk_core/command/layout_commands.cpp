// The readers of the layout, placeholder and guide commands, compiled once here.
#include "prisk_core/command/layout_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::AddLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::DuplicateLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::DeleteLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::RenameLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::AddPlaceholder)
JSON_READ_CODEC_DEFINE(prisk_core::command::RemovePlaceholder)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetPlaceholderPrompt)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetDesignGuides)
