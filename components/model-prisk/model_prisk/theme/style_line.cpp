// The JSON reader and writer of StyleLine, compiled once here.
#include "model_prisk/theme/style_line.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::StyleLine)
