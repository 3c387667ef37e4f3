// The JSON reader and writer of Gradient, compiled once here.
#include "model_prisk/theme/gradient.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::GradientFocus)
JSON_CODEC_DEFINE(model_prisk::theme::Gradient)
