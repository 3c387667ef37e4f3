// The JSON reader and writer of Direction, compiled once here.
#include "model_prisk/anim/direction.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::Direction)
