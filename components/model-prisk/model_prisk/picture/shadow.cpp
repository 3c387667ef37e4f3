// The JSON reader and writer of Shadow, compiled once here.
#include "model_prisk/picture/shadow.hpp"

JSON_CODEC_DEFINE(model_prisk::picture::Shadow)
