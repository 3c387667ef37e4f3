// The JSON reader and writer of LevelStyle, compiled once here.
#include "model_prisk/master/level_style.hpp"

JSON_CODEC_DEFINE(model_prisk::master::LevelStyle)
