// The JSON reader and writer of StyleShadow, compiled once here.
#include "model_prisk/theme/style_shadow.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::StyleShadow)
