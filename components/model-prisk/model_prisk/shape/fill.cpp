// The JSON reader and writer of Fill, compiled once here.
#include "model_prisk/shape/fill.hpp"

JSON_CODEC_DEFINE(model_prisk::shape::Fill)
JSON_CODEC_DEFINE(model_prisk::shape::FillRef)
