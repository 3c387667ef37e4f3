// The readers of the theme and design commands, compiled once here.
#include "prisk_core/command/design_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::ImportDesign)
JSON_READ_CODEC_DEFINE(prisk_core::command::ApplyTheme)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetThemeColors)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetThemeFonts)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetThemeEffects)
JSON_READ_CODEC_DEFINE(prisk_core::command::RestoreDesign)
