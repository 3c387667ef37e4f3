// The JSON reader and writer of Media, compiled once here.
#include "core_model/media.hpp"

JSON_CODEC_DEFINE(core_model::media::Media)
