// The JSON reader and writer of SlideSize, compiled once here.
#include "model_prisk/presentation/slide_size.hpp"

JSON_CODEC_DEFINE(model_prisk::presentation::SlideSize)
