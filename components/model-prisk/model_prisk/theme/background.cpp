// The JSON reader and writer of BgStyleRef, Background, compiled once here.
#include "model_prisk/theme/background.hpp"

#include "base/choice_define.hpp"

namespace model_prisk::theme {

BASE_CHOICE_DEFINE(Background)

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::BgStyleRef)
JSON_CODEC_DEFINE(model_prisk::theme::Background)
