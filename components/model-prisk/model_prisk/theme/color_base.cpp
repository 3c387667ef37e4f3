// The JSON reader and writer of ColorBase, compiled once here.
#include "model_prisk/theme/color_base.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::ColorBase)
