/*
 * Declares one plain value struct for each animation command and, through a json::Record
 * specialization, the JSON object it is read from. Each Record takes its name from the Kind
 * enumerator through record_name and lists pointers to members beside their keys, so the reader
 * fills the struct without hand-written parsing. JSON_READ_CODEC at the end of each block pairs
 * with a JSON_READ_CODEC_DEFINE in animation_commands.cpp. A new command here therefore needs its
 * struct, a Kind, a place in the Family list, a Record and both macros.
 */
#pragma once
// The animation commands: adding, changing, removing and reordering effects. "newId" of a new
// effect is a temporary id when negative, else the id asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/anim/animation.hpp"
#include "model_prisk/node_id.hpp"
#include "prisk_core/command/animation_patch.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct AddAnimation {
  model_prisk::NodeId slide;
  model_prisk::anim::Animation animation;
  // By the sign rule above, -1 is a temporary id, while 12 and also 0 count as ids asked for.
  std::int64_t new_id = 0;
  // No value is distinct from 0: equality tells a command without a position from one that names
  // the first.
  std::optional<std::uint32_t> index;

  bool operator==(const AddAnimation&) const = default;
};

struct UpdateAnimation {
  model_prisk::NodeId id;
  // AnimationPatch::apply_to defines the merge; members the patch leaves absent can still be
  // cleared when the resulting effect does not take them.
  AnimationPatch patch;

  bool operator==(const UpdateAnimation&) const = default;
};

struct RemoveAnimation {
  model_prisk::NodeId id;

  bool operator==(const RemoveAnimation&) const = default;
};

struct ReorderAnimation {
  model_prisk::NodeId id;
  std::uint32_t index = 0;

  bool operator==(const ReorderAnimation&) const = default;
};

struct SetAnimationOrder {
  model_prisk::NodeId slide;
  // Comparison is by sequence, so the same ids in another order make a different command.
  std::vector<model_prisk::NodeId> order;

  bool operator==(const SetAnimationOrder&) const = default;
};

// The kinds declared here; their arms are in doc/animation_arms.cpp.
using AnimationCommands = Family<AddAnimation, UpdateAnimation, RemoveAnimation, ReorderAnimation, SetAnimationOrder>;

}  // namespace prisk_core::command

// C++ requires this specialization before any use that would instantiate json::Record for the
// type, so it stays ahead of the codec line.
template <>
struct json::Record<prisk_core::command::AddAnimation> {
  using T = prisk_core::command::AddAnimation;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::AddAnimation);
  // The strings are the external names: renaming new_id is a local change, renaming "newId"
  // changes the accepted JSON.
  static constexpr auto members =
      json::Members{json::required("slide", &T::slide), json::required("animation", &T::animation),
                    json::required("newId", &T::new_id), json::optional("index", &T::index)};
};
JSON_READ_CODEC(prisk_core::command::AddAnimation);

template <>
struct json::Record<prisk_core::command::UpdateAnimation> {
  using T = prisk_core::command::UpdateAnimation;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::UpdateAnimation);
  static constexpr auto members = json::Members{json::required("id", &T::id), json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::UpdateAnimation);

template <>
struct json::Record<prisk_core::command::RemoveAnimation> {
  using T = prisk_core::command::RemoveAnimation;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RemoveAnimation);
  static constexpr auto members = json::Members{json::required("id", &T::id)};
};
JSON_READ_CODEC(prisk_core::command::RemoveAnimation);

template <>
struct json::Record<prisk_core::command::ReorderAnimation> {
  using T = prisk_core::command::ReorderAnimation;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ReorderAnimation);
  static constexpr auto members = json::Members{json::required("id", &T::id), json::required("index", &T::index)};
};
JSON_READ_CODEC(prisk_core::command::ReorderAnimation);

template <>
struct json::Record<prisk_core::command::SetAnimationOrder> {
  using T = prisk_core::command::SetAnimationOrder;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetAnimationOrder);
  static constexpr auto members = json::Members{json::required("slide", &T::slide), json::required("order", &T::order)};
};
JSON_READ_CODEC(prisk_core::command::SetAnimationOrder);
