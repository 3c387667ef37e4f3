// The JSON reader and writer of Attach, compiled once here.
#include "model_prisk/connector/attach.hpp"

JSON_CODEC_DEFINE(model_prisk::connector::Attach)
