// The JSON reader and writer of IterateUnit, compiled once here.
#include "model_prisk/anim/iterate_unit.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::IterateUnit)
