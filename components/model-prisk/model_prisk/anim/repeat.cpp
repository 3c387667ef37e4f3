// The JSON reader and writer of Repeat, compiled once here.
#include "model_prisk/anim/repeat.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::Repeat)
