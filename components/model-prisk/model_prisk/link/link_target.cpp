// The JSON reader and writer of CustomShowJump, LinkTarget, compiled once here.
#include "model_prisk/link/link_target.hpp"

JSON_CODEC_DEFINE(model_prisk::link::CustomShowJump)
JSON_CODEC_DEFINE(model_prisk::link::LinkTarget)
