// The JSON reader and writer of AutoNumScheme, Bullet, compiled once here.
#include "model_prisk/text/bullet.hpp"

JSON_CODEC_DEFINE(model_prisk::text::AutoNumScheme)
JSON_CODEC_DEFINE(model_prisk::text::Bullet)
