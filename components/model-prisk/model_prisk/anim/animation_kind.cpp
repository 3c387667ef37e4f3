// The JSON reader and writer of AnimationKind, compiled once here.
#include "model_prisk/anim/animation_kind.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::AnimationKind)
