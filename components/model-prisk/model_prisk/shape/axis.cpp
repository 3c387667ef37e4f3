// The JSON reader and writer of Axis, compiled once here.
#include "model_prisk/shape/axis.hpp"

JSON_CODEC_DEFINE(model_prisk::shape::Axis)
