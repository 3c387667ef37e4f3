#pragma once
// Content types and file extensions of audio and video media. A clip's media part in a package is
// named with media_extension of its item's content type; a media part read back is typed by
// media_content_type of its extension. The two agree on every type media_content_type gives, so
// such media keep their type through a save and a reopen.
#include <optional>
#include <string_view>

namespace model_prisk::clip {

// The extension, without a dot, for a content type compared whole and exactly (no trimming, no
// case folding, no ";" parameters); "bin" for every type the table does not name.
std::string_view media_extension(std::string_view content_type);

// The content type of an extension given without its dot, ASCII letters compared in either case;
// none for an extension the table does not know, the empty one included.
std::optional<std::string_view> media_content_type(std::string_view extension);

}  // namespace model_prisk::clip
