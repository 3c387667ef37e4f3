/*
 * Tells audio from video by a content type's prefix, and compiles MediaKind's JSON codec.
 */
#include "model_prisk/clip/media_kind.hpp"

namespace model_prisk::clip {

MediaKind MediaKind::of_content_type(std::string_view content_type) {
  return content_type.starts_with("audio/") ? Audio : Video;
}

}  // namespace model_prisk::clip

JSON_CODEC_DEFINE(model_prisk::clip::MediaKind)
