#pragma once
// MediaKind: whether a clip plays video or audio.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::clip {

class MediaKind {
 public:
  enum Value : std::uint8_t { Video, Audio };

  constexpr MediaKind(Value value = Video) : value_(value) {}  // NOLINT: an enum with operations
  constexpr operator Value() const { return value_; }          // NOLINT

  // Audio for a content type that begins with "audio/" exactly (case matters); Video for every
  // other text, picture types and the empty text included.
  static MediaKind of_content_type(std::string_view content_type);

 private:
  Value value_;
};

}  // namespace model_prisk::clip

template <>
struct json::Enum<model_prisk::clip::MediaKind> {
  using E = model_prisk::clip::MediaKind;
  static constexpr std::string_view name = "MediaKind";
  static constexpr std::array<std::pair<E, std::string_view>, 2> names{{{E::Video, "video"}, {E::Audio, "audio"}}};
};
JSON_CODEC(model_prisk::clip::MediaKind);
