// The JSON reader and writer of SlideRange, compiled once here.
#include "model_prisk/view/slide_range.hpp"

JSON_CODEC_DEFINE(model_prisk::view::SlideRange)
