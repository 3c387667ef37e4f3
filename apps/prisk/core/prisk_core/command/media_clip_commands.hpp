#pragma once
// The media clip commands. Clip and poster bytes stay Base64 text until the command runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/transform.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/media_patch.hpp"

namespace prisk_core::command {

struct InsertMedia {
  model_prisk::NodeId slide;
  std::string content_type;
  std::string bytes_base64;
  std::optional<model_prisk::shape::Transform> transform;
  std::int64_t new_id = 0;

  bool operator==(const InsertMedia&) const = default;
};

struct SetMediaProps {
  std::vector<model_prisk::NodeId> shapes;
  MediaPatch patch;

  bool operator==(const SetMediaProps&) const = default;
};

// None of the bytes removes the poster.
struct SetMediaPoster {
  model_prisk::NodeId shape;
  std::optional<std::string> content_type;
  std::optional<std::string> bytes_base64;

  bool operator==(const SetMediaPoster&) const = default;
};

// The kinds declared here; their arms are in doc/rich/media_clip_arms.cpp.
using MediaClipCommands = Family<InsertMedia, SetMediaProps, SetMediaPoster>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::InsertMedia> {
  using T = prisk_core::command::InsertMedia;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::InsertMedia);
  static constexpr auto members =
      json::Members{json::required("slide", &T::slide), json::required("contentType", &T::content_type),
                    json::required("bytesBase64", &T::bytes_base64), json::optional("transform", &T::transform),
                    json::required("newId", &T::new_id)};
};
JSON_READ_CODEC(prisk_core::command::InsertMedia);

template <>
struct json::Record<prisk_core::command::SetMediaProps> {
  using T = prisk_core::command::SetMediaProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetMediaProps);
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::SetMediaProps);

template <>
struct json::Record<prisk_core::command::SetMediaPoster> {
  using T = prisk_core::command::SetMediaPoster;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetMediaPoster);
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::optional("contentType", &T::content_type),
                    json::optional("bytesBase64", &T::bytes_base64)};
};
JSON_READ_CODEC(prisk_core::command::SetMediaPoster);
