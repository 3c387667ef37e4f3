// The JSON reader and writer of HfDateAuto, HfDateFixed, HfDate, compiled once here.
#include "model_prisk/master/hf_date.hpp"

JSON_CODEC_DEFINE(model_prisk::master::HfDateAuto)
JSON_CODEC_DEFINE(model_prisk::master::HfDateFixed)
JSON_CODEC_DEFINE(model_prisk::master::HfDate)
