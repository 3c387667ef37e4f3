/*
 * Declares the commands that act on listed shapes or on one group, each as a comparable value
 * struct with a json::Record that maps its members to JSON keys. The structs hold only ids and
 * choices, no shape data, so whatever runs them has to look the shapes up. The Record names come
 * from Kind, and the matching reader definitions are compiled in arrange_commands.cpp.
 */
#pragma once
// The commands that arrange shapes: stacking order, alignment, distribution, grouping. "newId" of
// a group is a temporary id when negative, else the id asked for.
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
#include "model_prisk/shape/align_mode.hpp"
#include "model_prisk/shape/axis.hpp"
#include "prisk_core/command/arrange_choices.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct ZOrder {
  // The vector keeps the order and any duplicates as given; equality sees both, so {1, 2} and {2,
  // 1} are different commands.
  std::vector<model_prisk::NodeId> shapes;
  // Empty braces give the enumerator with value 0, here BringForward; reordering ZOp would change
  // this default.
  ZOp op{};

  bool operator==(const ZOrder&) const = default;
};

struct Align {
  std::vector<model_prisk::NodeId> shapes;
  model_prisk::shape::AlignMode mode{};
  // Defaults to Slide, the first enumerator, but only for a command built in C++, since the Record
  // requires "to".
  AlignTarget to{};

  bool operator==(const Align&) const = default;
};

struct Distribute {
  std::vector<model_prisk::NodeId> shapes;
  model_prisk::shape::Axis axis{};

  bool operator==(const Distribute&) const = default;
};

struct Group {
  std::vector<model_prisk::NodeId> shapes;
  // Required in the JSON, so the 0 stands only in a command built in code that does not set it.
  std::int64_t new_id = 0;

  bool operator==(const Group&) const = default;
};

struct Ungroup {
  // A single id, unlike the shape lists above, so ungrouping several groups takes several
  // commands.
  model_prisk::NodeId group;

  bool operator==(const Ungroup&) const = default;
};

// The kinds declared here; their arms are in doc/arrange_arms.cpp.
using ArrangeCommands = Family<ZOrder, Align, Distribute, Group, Ungroup>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::ZOrder> {
  using T = prisk_core::command::ZOrder;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ZOrder);
  // The op is read through json::Enum<ZOp>, so the JSON carries a name such as "bringToFront", not
  // the enumerator's number.
  static constexpr auto members = json::Members{json::required("shapes", &T::shapes), json::required("op", &T::op)};
};
JSON_READ_CODEC(prisk_core::command::ZOrder);

template <>
struct json::Record<prisk_core::command::Align> {
  using T = prisk_core::command::Align;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::Align);
  static constexpr auto members = json::Members{json::required("shapes", &T::shapes), json::required("mode", &T::mode),
                                                json::required("to", &T::to)};
};
JSON_READ_CODEC(prisk_core::command::Align);

template <>
struct json::Record<prisk_core::command::Distribute> {
  using T = prisk_core::command::Distribute;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::Distribute);
  static constexpr auto members = json::Members{json::required("shapes", &T::shapes), json::required("axis", &T::axis)};
};
JSON_READ_CODEC(prisk_core::command::Distribute);

template <>
struct json::Record<prisk_core::command::Group> {
  using T = prisk_core::command::Group;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::Group);
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::required("newId", &T::new_id)};
};
JSON_READ_CODEC(prisk_core::command::Group);

template <>
struct json::Record<prisk_core::command::Ungroup> {
  using T = prisk_core::command::Ungroup;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::Ungroup);
  static constexpr auto members = json::Members{json::required("group", &T::group)};
};
JSON_READ_CODEC(prisk_core::command::Ungroup);
