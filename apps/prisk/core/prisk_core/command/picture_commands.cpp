// The readers of the picture commands, compiled once here.
#include "prisk_core/command/picture_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::InsertPicture)
JSON_READ_CODEC_DEFINE(prisk_core::command::ReplacePicture)
JSON_READ_CODEC_DEFINE(prisk_core::command::ResetPictureSize)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetPictureProps)
JSON_READ_CODEC_DEFINE(prisk_core::command::CropPicture)
JSON_READ_CODEC_DEFINE(prisk_core::command::ResetPicture)
