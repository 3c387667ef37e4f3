#pragma once
// The two commands on the media store that undo builds. The bytes stay Base64 text until the
// command runs, where text that does not decode is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/media_id.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct RemoveMedia {
  core_model::media::MediaId id;

  bool operator==(const RemoveMedia&) const = default;
};

struct RestoreMedia {
  core_model::media::MediaId id;
  std::string content_type;
  std::string bytes_base64;

  bool operator==(const RestoreMedia&) const = default;
};

// The kinds declared here; their arms are in doc/rich/media_arms.cpp.
using MediaCommands = Family<RemoveMedia, RestoreMedia>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::RemoveMedia> {
  using T = prisk_core::command::RemoveMedia;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RemoveMedia);
  static constexpr auto members = json::Members{json::required("id", &T::id)};
};
JSON_READ_CODEC(prisk_core::command::RemoveMedia);

template <>
struct json::Record<prisk_core::command::RestoreMedia> {
  using T = prisk_core::command::RestoreMedia;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RestoreMedia);
  static constexpr auto members =
      json::Members{json::required("id", &T::id), json::required("contentType", &T::content_type),
                    json::required("bytesBase64", &T::bytes_base64)};
};
JSON_READ_CODEC(prisk_core::command::RestoreMedia);
