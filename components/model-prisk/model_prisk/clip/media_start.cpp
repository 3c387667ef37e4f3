// The JSON reader and writer of MediaStart, compiled once here.
#include "model_prisk/clip/media_start.hpp"

JSON_CODEC_DEFINE(model_prisk::clip::MediaStart)
