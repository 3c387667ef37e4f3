// The JSON reader and writer of TextSpacing, compiled once here.
#include "model_prisk/text/text_spacing.hpp"

JSON_CODEC_DEFINE(model_prisk::text::TextSpacing)
