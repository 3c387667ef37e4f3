// The JSON reader and writer of Transform, compiled once here.
#include "model_prisk/shape/transform.hpp"

JSON_CODEC_DEFINE(model_prisk::shape::Transform)
