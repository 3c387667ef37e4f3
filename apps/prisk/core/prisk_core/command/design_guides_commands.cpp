// The readers of the design guides command, compiled once here.
#include "prisk_core/command/design_guides_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetDesignGuides)
