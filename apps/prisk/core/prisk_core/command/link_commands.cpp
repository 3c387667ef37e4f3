// The readers of the hyperlink and click-action commands, compiled once here.
#include "prisk_core/command/link_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetHyperlink)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetClickAction)
