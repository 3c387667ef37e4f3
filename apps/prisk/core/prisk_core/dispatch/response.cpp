#include "prisk_core/dispatch/response.hpp"

#include "base/choice_define.hpp"

namespace prisk_core::dispatch {

BASE_CHOICE_DEFINE_UNCOMPARED(Response)

BASE_CHOICE_DEFINE_UNCOMPARED(Reply)

}  // namespace prisk_core::dispatch

JSON_CODEC_DEFINE(prisk_core::dispatch::response::Patch)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::Presentation)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::Opened)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::Saved)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::Media)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::RecoverySnapshot)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::DocumentState)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::ShapePaths)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::Themes)
JSON_CODEC_DEFINE(prisk_core::dispatch::response::Peeked)
JSON_CODEC_DEFINE(prisk_core::dispatch::Response)
JSON_CODEC_DEFINE(prisk_core::dispatch::Reply)
