// The JSON reader and writer of Crop, compiled once here.
#include "model_prisk/picture/crop.hpp"

JSON_CODEC_DEFINE(model_prisk::picture::Crop)
