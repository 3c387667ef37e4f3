// The JSON reader and writer of BgStyleRef, Background, compiled once here.
#include "model_prisk/theme/background.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::BgStyleRef)
JSON_CODEC_DEFINE(model_prisk::theme::Background)
