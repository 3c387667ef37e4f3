// The readers of the header and footer command, compiled once here.
#include "prisk_core/command/header_footer_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetHeaderFooter)
