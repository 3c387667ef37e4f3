/*
 * Checks the lookups that tie a clip's content type to its file extension and to its media kind.
 * Types and kinds are matched by exact bytes, while extensions ignore ASCII case. An unknown type
 * still gets an extension, `bin`, whereas an unknown extension gets an empty optional. The
 * round-trip test chains the two lookups to pin which of several names for a type comes back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model_prisk/clip/media_kind.hpp"
#include "model_prisk/clip/media_type.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::clip::media_content_type;
using model_prisk::clip::media_extension;
using model_prisk::clip::MediaKind;

TEST(MediaType, ExtensionOfContentType) {
  // The types are held as std::string so that the last case can carry a NUL byte: ten characters,
  // the nine of `video/mp4` and the NUL. A comparison that stopped at the NUL would answer `mp4`
  // instead of `bin`.
  const std::vector<std::pair<std::string, std::string>> cases = {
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
      // Compared whole and exactly.
      {"VIDEO/MP4", "bin"},
      {"Audio/x-wav", "bin"},
      {"video/mp4; codecs=avc1", "bin"},
      {" video/mp4", "bin"},
      {"", "bin"},
      {"image/png", "bin"},
      {std::string("video/mp4\0", 10), "bin"},
  };
  for (const auto& [type, ext] : cases) EXPECT_EQ(media_extension(type), ext) << type;
}

TEST(MediaType, ContentTypeOfExtension) {
  // The extension is expected without its dot and without padding, so `.mp4` and `mp4 ` find
  // nothing. `bin` finds nothing either: the fallback extension does not lead back to a type. The
  // literal with the two high bytes is split because a hex escape would otherwise take the
  // following `4` as one more digit.
  const std::vector<std::pair<std::string, std::optional<std::string_view>>> cases = {
      {"mp4", "video/mp4"},
      {"MP4", "video/mp4"},
      {"Mp4", "video/mp4"},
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
      {"WEBA", "audio/webm"},
      {".mp4", std::nullopt},
      {"", std::nullopt},
      {"bin", std::nullopt},
      {"mp4 ", std::nullopt},
      {"mpeg", std::nullopt},
      {"m\xC3\xA4"
       "4",
       std::nullopt},
  };
  for (const auto& [ext, type] : cases) EXPECT_EQ(media_content_type(ext), type) << ext;
}

TEST(MediaType, TypesThatAnExtensionGivesSurviveTheRoundTrip) {
  for (std::string_view type : {"video/mp4", "video/webm", "video/ogg", "video/quicktime", "video/x-msvideo",
                                "video/x-ms-wmv", "audio/mpeg", "audio/wav", "audio/ogg", "audio/mp4", "audio/webm"})
    EXPECT_EQ(media_content_type(media_extension(type)), type);
  // The other names of a type come back as the one its extension maps to.
  const std::vector<std::pair<std::string_view, std::string_view>> aliases = {{"video/avi", "video/x-msvideo"},
                                                                              {"audio/mp3", "audio/mpeg"},
                                                                              {"audio/wave", "audio/wav"},
                                                                              {"audio/x-wav", "audio/wav"},
                                                                              {"audio/x-m4a", "audio/mp4"}};
  // For example `audio/x-wav` gives `wav`, which gives `audio/wav`.
  for (const auto& [alias, type] : aliases) EXPECT_EQ(media_content_type(media_extension(alias)), type);
}

TEST(MediaKind, OfContentType) {
  // The kind hangs on the lower-case prefix `audio/`, slash included: `audio/` alone is Audio, but
  // `audio` is Video, as is anything else, even an image type or an empty one.
  const std::vector<std::pair<std::string, MediaKind>> cases = {
      {"audio/mpeg", MediaKind::Audio}, {"audio/", MediaKind::Audio},     {"audio", MediaKind::Video},
      {"Audio/mpeg", MediaKind::Video}, {"AUDIO/MPEG", MediaKind::Video}, {"video/mp4", MediaKind::Video},
      {"image/png", MediaKind::Video},  {"", MediaKind::Video},           {" audio/mpeg", MediaKind::Video},
  };
  for (const auto& [type, kind] : cases) EXPECT_EQ(MediaKind::of_content_type(type), kind) << type;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
