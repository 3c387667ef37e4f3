// The JSON reader and writer of GradientStop, compiled once here.
#include "model_prisk/theme/gradient_stop.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::GradientStop)
