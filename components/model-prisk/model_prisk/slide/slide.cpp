// The JSON reader and writer of Slide, compiled once here.
#include "model_prisk/slide/slide.hpp"

JSON_CODEC_DEFINE(model_prisk::slide::Slide)
