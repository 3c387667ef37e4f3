// The readers of the shape commands, compiled once here.
#include "prisk_core/command/shape_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::DeleteShapes)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetName)
