// The JSON reader and writer of TextBuild, compiled once here.
#include "model_prisk/anim/text_build.hpp"

JSON_CODEC_DEFINE(model_prisk::anim::TextBuild)
