/*
 * Plain data records for the edits made to pictures, each with the JSON description its reader
 * works from. The command reader picks the type by its tag, fills it through the json::Record
 * below and stores it in the PriskCommand variant, whose index then tells the kind. The structs
 * have no behaviour beyond comparison, which the comparison of whole commands builds on. The
 * Family list closing the namespace feeds the compile-time check in prisk_command.hpp that each
 * kind sits in exactly one family.
 */
#pragma once
// The picture commands. Image bytes stay Base64 text until the command runs; "newId" is a temporary
// id when negative, else the id asked for.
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
#include "model_prisk/picture/crop.hpp"
#include "model_prisk/shape/transform.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/picture_patch.hpp"

namespace prisk_core::command {

struct InsertPicture {
  model_prisk::NodeId slide;
  // Content type and bytes arrive as two independent texts. Reading the command proves only that
  // both are text, not that the Base64 decodes or that the two agree.
  std::string content_type;
  std::string bytes_base64;
  std::optional<model_prisk::shape::Transform> transform;
  // Independent of the transform: the reader accepts both, either or neither.
  std::optional<model_prisk::NodeId> placeholder;
  // Signed so that it can carry a temporary id: -1 is temporary, while 12 asks for id 12. The 0 is
  // only for a command built in code, since the record requires the member.
  std::int64_t new_id = 0;

  bool operator==(const InsertPicture&) const = default;
};

struct ReplacePicture {
  model_prisk::NodeId shape;
  std::string content_type;
  std::string bytes_base64;

  bool operator==(const ReplacePicture&) const = default;
};

struct ResetPictureSize {
  // Nothing in the type rules out an empty list or a repeated id. Comparison minds the order, so
  // {3, 7} and {7, 3} are different commands.
  std::vector<model_prisk::NodeId> shapes;

  bool operator==(const ResetPictureSize&) const = default;
};

struct SetPictureProps {
  std::vector<model_prisk::NodeId> shapes;
  // One patch serves the whole list. It keeps the numbers as sent: a brightness of 1.5 stays 1.5
  // here and becomes 1.0 only in PicturePatch::apply_to.
  PicturePatch patch;

  bool operator==(const SetPictureProps&) const = default;
};

struct CropPicture {
  model_prisk::NodeId shape;
  model_prisk::picture::Crop crop;
  // Lets a crop and a new frame travel as one command; none means that no frame was sent.
  std::optional<model_prisk::shape::Transform> transform;

  bool operator==(const CropPicture&) const = default;
};

struct ResetPicture {
  std::vector<model_prisk::NodeId> shapes;
  bool size = false;

  bool operator==(const ResetPicture&) const = default;
};

// The kinds declared here; their arms are in doc/picture_arms.cpp.
using PictureCommands =
    Family<InsertPicture, ReplacePicture, ResetPictureSize, SetPictureProps, CropPicture, ResetPicture>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::InsertPicture> {
  using T = prisk_core::command::InsertPicture;
  // Taking the name from the Kind ties the record to its position in the variant: kinds_in_order
  // compares the two, so naming the wrong kind stops the build.
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::InsertPicture);
  // The order is part of the format, because the array form lists members by position. Here newId
  // is the sixth value after the tag, behind the two optional ones.
  static constexpr auto members = json::Members{json::required("slide", &T::slide),
                                                json::required("contentType", &T::content_type),
                                                json::required("bytesBase64", &T::bytes_base64),
                                                json::optional("transform", &T::transform),
                                                json::optional("placeholder", &T::placeholder),
                                                json::required("newId", &T::new_id)};
};
JSON_READ_CODEC(prisk_core::command::InsertPicture);

template <>
struct json::Record<prisk_core::command::ReplacePicture> {
  using T = prisk_core::command::ReplacePicture;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ReplacePicture);
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::required("contentType", &T::content_type),
                    json::required("bytesBase64", &T::bytes_base64)};
};
JSON_READ_CODEC(prisk_core::command::ReplacePicture);

template <>
struct json::Record<prisk_core::command::ResetPictureSize> {
  using T = prisk_core::command::ResetPictureSize;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ResetPictureSize);
  static constexpr auto members = json::Members{json::required("shapes", &T::shapes)};
};
JSON_READ_CODEC(prisk_core::command::ResetPictureSize);

template <>
struct json::Record<prisk_core::command::SetPictureProps> {
  using T = prisk_core::command::SetPictureProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetPictureProps);
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::SetPictureProps);

template <>
struct json::Record<prisk_core::command::CropPicture> {
  using T = prisk_core::command::CropPicture;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::CropPicture);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("crop", &T::crop),
                                                json::optional("transform", &T::transform)};
};
JSON_READ_CODEC(prisk_core::command::CropPicture);

template <>
struct json::Record<prisk_core::command::ResetPicture> {
  using T = prisk_core::command::ResetPicture;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ResetPicture);
  // Defaulted, so a request without "size" keeps the false set in the struct.
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::defaulted("size", &T::size)};
};
JSON_READ_CODEC(prisk_core::command::ResetPicture);
