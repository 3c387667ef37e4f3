#pragma once
// Media: one stored item, its content type (kept exactly as supplied: no trimming, no change of
// case) and its bytes. Two items are the same content when both are equal byte for byte.
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/base64_json.hpp"
#include "core_model/shared_bytes.hpp"
#include "json/json.hpp"

namespace core_model::media {

struct Media {
  std::string content_type;
  SharedBytes data;

  bool operator==(const Media&) const = default;
};

}  // namespace core_model::media

// Media held by value (rather than by id in the store).
template <>
struct json::Record<core_model::media::Media> {
  using T = core_model::media::Media;
  static constexpr std::string_view name = "Media";
  static constexpr auto members =
      json::Members{json::required("contentType", &T::content_type),
                    json::required("data", &T::data).with<core_model::media::base64_json>()};
};
JSON_CODEC(core_model::media::Media);
