// The JSON reader and writer of CustomShow, compiled once here.
#include "model_prisk/view/custom_show.hpp"

JSON_CODEC_DEFINE(model_prisk::view::CustomShow)
