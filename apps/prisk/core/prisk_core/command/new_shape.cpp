// The readers of the new-shape description, compiled once here.
#include "prisk_core/command/new_shape.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::NewAttach)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewConnector)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewAutoShape)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewPicture)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewGroup)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewShapeKind)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewShape)
