// The JSON reader and writer of Trigger, compiled once here.
#include "model_prisk/anim/trigger.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::Trigger)
