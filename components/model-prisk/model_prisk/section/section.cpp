// The JSON reader and writer of Section, compiled once here.
#include "model_prisk/section/section.hpp"

JSON_CODEC_DEFINE(model_prisk::section::Section)
