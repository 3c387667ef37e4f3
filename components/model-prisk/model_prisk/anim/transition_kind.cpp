// The JSON reader and writer of TransitionKind, compiled once here.
#include "model_prisk/anim/transition_kind.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::TransitionKind)
