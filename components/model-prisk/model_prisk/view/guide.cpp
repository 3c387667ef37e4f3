// The JSON reader and writer of Guide, compiled once here.
#include "model_prisk/view/guide.hpp"

JSON_CODEC_DEFINE(model_prisk::view::Guide)
