// The JSON reader and writer of GradientShape, compiled once here.
#include "model_prisk/theme/gradient_shape.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::GradientShape)
