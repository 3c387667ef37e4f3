// The JSON reader and writer of ArrowSize, compiled once here.
#include "model_prisk/connector/arrow_size.hpp"

JSON_CODEC_DEFINE(model_prisk::connector::ArrowSize)
