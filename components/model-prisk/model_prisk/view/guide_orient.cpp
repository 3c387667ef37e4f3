// The JSON reader and writer of GuideOrient, compiled once here.
#include "model_prisk/view/guide_orient.hpp"

JSON_CODEC_DEFINE(model_prisk::view::GuideOrient)
