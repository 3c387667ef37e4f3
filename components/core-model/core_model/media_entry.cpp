// The JSON reader and writer of MediaEntry, compiled once here.
#include "core_model/media_entry.hpp"

JSON_CODEC_DEFINE(core_model::media::MediaEntry)
