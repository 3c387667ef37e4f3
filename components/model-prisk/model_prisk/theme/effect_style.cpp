// The JSON reader and writer of EffectStyle, compiled once here.
#include "model_prisk/theme/effect_style.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::EffectStyle)
