// The readers of ZOp and AlignTarget, compiled once here.
#include "prisk_core/command/arrange_choices.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::ZOp)
JSON_READ_CODEC_DEFINE(prisk_core::command::AlignTarget)
