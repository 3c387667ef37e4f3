// The JSON reader and writer of SlideRef, compiled once here.
#include "model_prisk/link/slide_ref.hpp"

JSON_CODEC_DEFINE(model_prisk::link::SlideRef)
