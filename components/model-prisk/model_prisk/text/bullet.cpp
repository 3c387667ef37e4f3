// The JSON reader and writer of AutoNumScheme, Bullet, compiled once here.
#include "model_prisk/text/bullet.hpp"

#include "base/choice_define.hpp"

namespace model_prisk::text {

BASE_CHOICE_DEFINE(Bullet)

}  // namespace model_prisk::text

JSON_CODEC_DEFINE(model_prisk::text::AutoNumScheme)
JSON_CODEC_DEFINE(model_prisk::text::Bullet)
