// The JSON reader and writer of Bookmark, compiled once here.
#include "model_prisk/clip/bookmark.hpp"

JSON_CODEC_DEFINE(model_prisk::clip::Bookmark)
