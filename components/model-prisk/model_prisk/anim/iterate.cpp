// The JSON reader and writer of Iterate, compiled once here.
#include "model_prisk/anim/iterate.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::Iterate)
