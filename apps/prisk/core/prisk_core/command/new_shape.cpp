// The readers of the new-shape description, compiled once here.
#include "prisk_core/command/new_shape.hpp"

#include "base/choice_define.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::NewAttach)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewConnector)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewAutoShape)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewPicture)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewGroup)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewShapeKind)
JSON_READ_CODEC_DEFINE(prisk_core::command::NewShape)

namespace prisk_core::command {

BASE_CHOICE_DEFINE(NewShapeKind)

}  // namespace prisk_core::command
