#pragma once
// The connector command: a connector's ends, route and look.
#include <string_view>
#include <tuple>
#include <utility>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/node_id.hpp"
#include "prisk_core/command/connector_patch.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct SetConnector {
  model_prisk::NodeId shape;
  ConnectorPatch patch;

  bool operator==(const SetConnector&) const = default;
};

// The kinds declared here; their arms are in doc/connector_arms.cpp.
using ConnectorCommands = Family<SetConnector>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetConnector> {
  using T = prisk_core::command::SetConnector;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetConnector);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::SetConnector);
