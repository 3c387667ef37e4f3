// The JSON reader and writer of ColorMap, compiled once here.
#include "model_prisk/master/color_map.hpp"

JSON_CODEC_DEFINE(model_prisk::master::ColorMap)
