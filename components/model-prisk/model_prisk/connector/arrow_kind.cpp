// The JSON reader and writer of ArrowKind, compiled once here.
#include "model_prisk/connector/arrow_kind.hpp"

JSON_CODEC_DEFINE(model_prisk::connector::ArrowKind)
