// The readers of the command targets, compiled once here.
#include "prisk_core/command/targets.hpp"

#include "base/choice_define.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SlideScale)
JSON_READ_CODEC_DEFINE(prisk_core::command::DesignTarget)
JSON_READ_CODEC_DEFINE(prisk_core::command::BackgroundTarget)
JSON_READ_CODEC_DEFINE(prisk_core::command::HfTarget)

namespace prisk_core::command {

BASE_CHOICE_DEFINE(DesignTarget)

BASE_CHOICE_DEFINE(BackgroundTarget)

BASE_CHOICE_DEFINE(HfTarget)

}  // namespace prisk_core::command
