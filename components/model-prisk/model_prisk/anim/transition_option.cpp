// The JSON reader and writer of TransitionOption, compiled once here.
#include "model_prisk/anim/transition_option.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::TransitionOption)
