// The JSON reader and writer of PlaySound, TransitionSound, compiled once here.
#include "model_prisk/anim/transition_sound.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::PlaySound)
JSON_CODEC_DEFINE(model_prisk::anim::TransitionSound)
