// The JSON reader and writer of ShowType, compiled once here.
#include "model_prisk/view/show_type.hpp"

JSON_CODEC_DEFINE(model_prisk::view::ShowType)
