// The JSON reader and writer of TextRun, compiled once here.
#include "model_prisk/text/text_run.hpp"

JSON_CODEC_DEFINE(model_prisk::text::TextRun)
