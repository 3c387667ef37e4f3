// The JSON reader and writer of Design, compiled once here.
#include "model_prisk/design/design.hpp"

JSON_CODEC_DEFINE(model_prisk::design::Design)
