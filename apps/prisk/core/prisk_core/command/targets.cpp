// The readers of the command targets, compiled once here.
#include "prisk_core/command/targets.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SlideScale)
JSON_READ_CODEC_DEFINE(prisk_core::command::DesignTarget)
JSON_READ_CODEC_DEFINE(prisk_core::command::BackgroundTarget)
JSON_READ_CODEC_DEFINE(prisk_core::command::HfTarget)
