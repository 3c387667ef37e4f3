// The JSON reader and writer of LineDash, LineCompound, Line, compiled once here.
#include "model_prisk/shape/line.hpp"

JSON_CODEC_DEFINE(model_prisk::shape::LineDash)
JSON_CODEC_DEFINE(model_prisk::shape::LineCompound)
JSON_CODEC_DEFINE(model_prisk::shape::Line)
