// The JSON reader and writer of Effect, compiled once here.
#include "model_prisk/anim/effect.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::Effect)
