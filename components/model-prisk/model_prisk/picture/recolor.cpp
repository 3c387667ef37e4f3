// The JSON reader and writer of BlackWhite, Duotone, Recolor, compiled once here.
#include "model_prisk/picture/recolor.hpp"

JSON_CODEC_DEFINE(model_prisk::picture::BlackWhite)
JSON_CODEC_DEFINE(model_prisk::picture::Duotone)
JSON_CODEC_DEFINE(model_prisk::picture::Recolor)
