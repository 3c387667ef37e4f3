#pragma once
// The shape commands built so far: deleting shapes and renaming one.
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
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct DeleteShapes {
  std::vector<model_prisk::NodeId> ids;

  bool operator==(const DeleteShapes&) const = default;
};

struct SetName {
  model_prisk::NodeId shape;
  std::string name;

  bool operator==(const SetName&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::DeleteShapes> {
  using T = prisk_core::command::DeleteShapes;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DeleteShapes);
  static constexpr auto members = std::tuple{json::required("ids", &T::ids)};
};
JSON_READ_CODEC(prisk_core::command::DeleteShapes);

template <>
struct json::Record<prisk_core::command::SetName> {
  using T = prisk_core::command::SetName;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetName);
  static constexpr auto members =
      std::tuple{json::required("shape", &T::shape), json::required("name", &T::name)};
};
JSON_READ_CODEC(prisk_core::command::SetName);
