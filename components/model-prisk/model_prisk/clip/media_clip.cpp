/*
 * Checks a clip's bookmark names and collects the media ids it refers to.
 */
#include "model_prisk/clip/media_clip.hpp"

#include <string_view>
#include <unordered_set>

#include "base/quoted.hpp"

namespace model_prisk::clip {

Refusal MediaClip::validate() const {
  // Holds views into the bookmarks' own strings, which stay valid because the list does not change
  // during the loop.
  std::unordered_set<std::string_view> seen;
  for (const Bookmark& b : bookmarks) {
    if (b.name.empty()) return "bookmark without a name";
    if (!seen.insert(b.name).second) return "bookmark " + base::quoted(b.name) + " is used twice";
  }
  return std::nullopt;
}

std::vector<MediaClip::MediaId> MediaClip::media_ids() const {
  std::vector<MediaId> ids{media};
  if (poster) ids.push_back(*poster);
  return ids;
}

}  // namespace model_prisk::clip

JSON_CODEC_DEFINE(model_prisk::clip::MediaClip)
