#pragma once
// The commands on slide transitions and their sounds. Sound bytes stay Base64 text until the
// command runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/anim/transition.hpp"
#include "model_prisk/node_id.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

// None removes the transitions of the slides.
struct SetTransition {
  std::vector<model_prisk::NodeId> slides;
  std::optional<model_prisk::anim::Transition> transition;

  bool operator==(const SetTransition&) const = default;
};

struct ApplyTransitionToAll {
  model_prisk::NodeId from;

  bool operator==(const ApplyTransitionToAll&) const = default;
};

// Without bytes: "stopPrevious" gives the sound that stops the previous one, else the sound
// is removed. A content type of none means "audio/wav".
struct SetTransitionSound {
  std::vector<model_prisk::NodeId> slides;
  std::optional<std::string> content_type;
  std::optional<std::string> bytes_base64;
  bool stop_previous = false;
  bool loop = false;

  bool operator==(const SetTransitionSound&) const = default;
};

// The kinds declared here; their arms are in doc/transition_arms.cpp.
using TransitionCommands = Family<SetTransition, ApplyTransitionToAll, SetTransitionSound>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetTransition> {
  using T = prisk_core::command::SetTransition;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTransition);
  static constexpr auto members =
      json::Members{json::required("slides", &T::slides), json::optional("transition", &T::transition)};
};
JSON_READ_CODEC(prisk_core::command::SetTransition);

template <>
struct json::Record<prisk_core::command::ApplyTransitionToAll> {
  using T = prisk_core::command::ApplyTransitionToAll;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ApplyTransitionToAll);
  static constexpr auto members = json::Members{json::required("from", &T::from)};
};
JSON_READ_CODEC(prisk_core::command::ApplyTransitionToAll);

template <>
struct json::Record<prisk_core::command::SetTransitionSound> {
  using T = prisk_core::command::SetTransitionSound;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTransitionSound);
  static constexpr auto members =
      json::Members{json::required("slides", &T::slides), json::optional("contentType", &T::content_type),
                    json::optional("bytesBase64", &T::bytes_base64), json::defaulted("stopPrevious", &T::stop_previous),
                    json::defaulted("loop", &T::loop)};
};
JSON_READ_CODEC(prisk_core::command::SetTransitionSound);
