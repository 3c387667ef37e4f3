#pragma once
// ConnectorPatch: what "setConnector" changes on a connector. Null detaches an end ("start",
// "end"); for every other member null is the same as absent.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/connector.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/connector/arrow_end.hpp"
#include "model_prisk/connector/attach.hpp"
#include "model_prisk/connector/connector.hpp"
#include "prisk_core/command/tristate.hpp"

namespace prisk_core::command {

struct ConnectorPatch {
  std::optional<core_model::geometry::ConnectorKind> kind;
  std::optional<std::uint8_t> bends;
  Tristate<model_prisk::connector::Attach> start;
  Tristate<model_prisk::connector::Attach> end;
  std::optional<model_prisk::connector::ArrowEnd> head;
  std::optional<model_prisk::connector::ArrowEnd> tail;
  std::optional<core_model::geometry::Adjusts> adjust;

  // Sets what the patch gives; a bend count of 0 becomes 1 and one above 4 becomes 4, and adjust
  // values replace the whole map.
  void apply_to(model_prisk::connector::Connector& connector) const;

  bool operator==(const ConnectorPatch&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::ConnectorPatch> {
  using T = prisk_core::command::ConnectorPatch;
  static constexpr std::string_view name = "ConnectorPatch";
  static constexpr auto members = json::Members{json::optional("kind", &T::kind),    json::optional("bends", &T::bends),
                                                json::defaulted("start", &T::start), json::defaulted("end", &T::end),
                                                json::optional("head", &T::head),    json::optional("tail", &T::tail),
                                                json::optional("adjust", &T::adjust)};
};
JSON_READ_CODEC(prisk_core::command::ConnectorPatch);
