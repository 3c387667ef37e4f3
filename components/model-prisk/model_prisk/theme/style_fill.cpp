// The JSON reader and writer of StyleFill, compiled once here.
#include "model_prisk/theme/style_fill.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::StyleFill)
