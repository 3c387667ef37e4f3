// The JSON reader and writer of AlignMode, compiled once here.
#include "model_prisk/shape/align_mode.hpp"

JSON_CODEC_DEFINE(model_prisk::shape::AlignMode)
