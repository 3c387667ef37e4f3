#include "model_prisk/anim/start_on.hpp"

namespace model_prisk::anim {

StartOn StartOn::with_shape(NodeId shape) const {
  if (const auto* bookmark = std::get_if<BookmarkTrigger>(this)) return StartOn{BookmarkTrigger{shape, bookmark->name}};
  return StartOn{shape};
}

}  // namespace model_prisk::anim

JSON_CODEC_DEFINE(model_prisk::anim::BookmarkTrigger)
JSON_CODEC_DEFINE(model_prisk::anim::StartOn)
