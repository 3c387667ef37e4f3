// The JSON reader and writer of BgStop, compiled once here.
#include "model_prisk/theme/bg_stop.hpp"

JSON_CODEC_DEFINE(model_prisk::theme::BgStop)
