// The JSON reader and writer of TextClass, compiled once here.
#include "model_prisk/master/text_class.hpp"

JSON_CODEC_DEFINE(model_prisk::master::TextClass)
