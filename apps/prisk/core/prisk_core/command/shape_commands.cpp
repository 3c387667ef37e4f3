// The readers of the shape commands, compiled once here.
#include "prisk_core/command/shape_commands.hpp"

// These nine lines match the nine JSON_READ_CODEC lines in the header, one for one; a new shape
// command needs a line in both places.
JSON_READ_CODEC_DEFINE(prisk_core::command::AddShape)
JSON_READ_CODEC_DEFINE(prisk_core::command::DeleteShapes)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetTransform)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetShapeStyle)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetName)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetAltText)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetGeometry)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetShapesHidden)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetLockAspect)
