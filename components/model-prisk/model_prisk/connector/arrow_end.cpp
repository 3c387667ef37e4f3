// The JSON reader and writer of ArrowEnd, compiled once here.
#include "model_prisk/connector/arrow_end.hpp"

JSON_CODEC_DEFINE(model_prisk::connector::ArrowEnd)
