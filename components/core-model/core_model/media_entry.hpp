#pragma once
// MediaEntry: one element of the media store's list form: an id with its content. The bytes are
// shared with the store, so writing a store copies none.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/base64_json.hpp"
#include "core_model/media_id.hpp"
#include "core_model/shared_bytes.hpp"
#include "json/json.hpp"

namespace core_model::media {

struct MediaEntry {
  MediaId id;
  std::string content_type;
  SharedBytes data;

  bool operator==(const MediaEntry&) const = default;
};

}  // namespace core_model::media

template <>
struct json::Record<core_model::media::MediaEntry> {
  using T = core_model::media::MediaEntry;
  static constexpr std::string_view name = "MediaEntry";
  static constexpr auto members =
      json::Members{json::required("id", &T::id), json::required("contentType", &T::content_type),
                    json::required("data", &T::data).with<core_model::media::base64_json>()};
};
JSON_CODEC(core_model::media::MediaEntry);
