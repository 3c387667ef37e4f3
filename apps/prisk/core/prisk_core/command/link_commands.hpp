#pragma once
// Hyperlinks on a character range of one paragraph, and click actions of shapes. None takes the
// links or actions away.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/node_id.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct SetHyperlink {
  model_prisk::NodeId shape;
  std::uint32_t paragraph = 0;
  std::uint32_t from = 0;
  std::uint32_t to = 0;
  std::optional<model_prisk::link::Hyperlink> link;

  bool operator==(const SetHyperlink&) const = default;
};

struct SetClickAction {
  std::vector<model_prisk::NodeId> shapes;
  std::optional<model_prisk::link::Hyperlink> action;

  bool operator==(const SetClickAction&) const = default;
};

// The kinds declared here; their arms are in doc/link_arms.cpp.
using LinkCommands = Family<SetHyperlink, SetClickAction>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetHyperlink> {
  using T = prisk_core::command::SetHyperlink;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetHyperlink);
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::required("paragraph", &T::paragraph),
                    json::required("from", &T::from), json::required("to", &T::to), json::optional("link", &T::link)};
};
JSON_READ_CODEC(prisk_core::command::SetHyperlink);

template <>
struct json::Record<prisk_core::command::SetClickAction> {
  using T = prisk_core::command::SetClickAction;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetClickAction);
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::optional("action", &T::action)};
};
JSON_READ_CODEC(prisk_core::command::SetClickAction);
