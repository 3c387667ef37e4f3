/*
 * Maps content types to file extensions and back through two constant tables, each searched from
 * the top until a row matches. Several types share one extension, so a trip through both tables
 * settles on one spelling: "video/avi" gives "avi", which gives "video/x-msvideo". The views
 * returned point at string literals, so they outlive the argument.
 */
#include "model_prisk/clip/media_type.hpp"

#include <array>
#include <utility>

#include "base/ascii.hpp"

namespace model_prisk::clip {
namespace {

using MediaTypeRow = std::pair<std::string_view, std::string_view>;

// Content type → extension.
constexpr std::array<MediaTypeRow, 16> extensions{{
    {"video/mp4", "mp4"},
    {"video/webm", "webm"},
    {"video/ogg", "ogv"},
    {"video/quicktime", "mov"},
    {"video/x-msvideo", "avi"},
    {"video/avi", "avi"},
    {"video/x-ms-wmv", "wmv"},
    {"audio/mpeg", "mp3"},
    {"audio/mp3", "mp3"},
    {"audio/wav", "wav"},
    {"audio/wave", "wav"},
    {"audio/x-wav", "wav"},
    {"audio/ogg", "ogg"},
    {"audio/mp4", "m4a"},
    {"audio/x-m4a", "m4a"},
    {"audio/webm", "weba"},
}};

// Extension in lower case → content type.
constexpr std::array<MediaTypeRow, 13> content_types{{
    {"mp4", "video/mp4"},
    {"m4v", "video/mp4"},
    {"webm", "video/webm"},
    {"ogv", "video/ogg"},
    {"mov", "video/quicktime"},
    {"avi", "video/x-msvideo"},
    {"wmv", "video/x-ms-wmv"},
    {"mp3", "audio/mpeg"},
    {"wav", "audio/wav"},
    {"ogg", "audio/ogg"},
    {"oga", "audio/ogg"},
    {"m4a", "audio/mp4"},
    {"weba", "audio/webm"},
}};

// Whether `text` equals the lower-case `key` once A to Z are lowered; other bytes compare as they are.
bool equals_lowered(std::string_view text, std::string_view key) {
  // Equal lengths keep key[i] in range below; an empty text fails here, since no key is empty.
  if (text.size() != key.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the text is lowered, so a table key with a capital letter would never match.
    if (base::ascii::lower(text[i]) != key[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view media_extension(std::string_view content_type) {
  for (const auto& [type, ext] : extensions)
    if (type == content_type) return ext;
  // "bin" is no key of content_types, so media_content_type gives none for it.
  return "bin";
}

std::optional<std::string_view> media_content_type(std::string_view extension) {
  for (const auto& [ext, type] : content_types)
    if (equals_lowered(extension, ext)) return type;
  return std::nullopt;
}

}  // namespace model_prisk::clip
