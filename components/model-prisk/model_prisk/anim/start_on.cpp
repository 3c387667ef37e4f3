/*
 * Aims a start trigger at another shape by building a new value, leaving the original as it was.
 */
#include "model_prisk/anim/start_on.hpp"

#include "base/choice_define.hpp"

namespace model_prisk::anim {

StartOn StartOn::with_shape(NodeId shape) const {
  // Null means a click, which carries nothing but the shape id.
  if (const auto* bookmark = std::get_if<BookmarkTrigger>(this)) return StartOn{BookmarkTrigger{shape, bookmark->name}};
  return StartOn{shape};
}

BASE_CHOICE_DEFINE(StartOn)

}  // namespace model_prisk::anim

JSON_CODEC_DEFINE(model_prisk::anim::BookmarkTrigger)
JSON_CODEC_DEFINE(model_prisk::anim::StartOn)
