/*
 * Plain data records for edits to sections, views and shows, each followed by the JSON description
 * that its reader fills it from. The section edits name their target by position, while the
 * settings edits replace a whole value, so there is no patch type and no merging here. Once read,
 * a record lives in the PriskCommand variant, and its kind follows from the variant's index. A new
 * kind needs its struct, its place in the Family list, its record and its reader lines together;
 * prisk_command.hpp checks the family and the record's name at compile time.
 */
#pragma once
// The commands on sections, view properties, slide-show settings and custom shows. Each of the last
// four carries the complete new value; "restoreSections" is the section list that undo puts back.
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
#include "model_prisk/section/section.hpp"
#include "model_prisk/view/custom_show.hpp"
#include "model_prisk/view/show_settings.hpp"
#include "model_prisk/view/view_props.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct AddSection {
  std::string name;
  // Optional, so a section can be asked for without naming a slide; null and a missing member both
  // read as none.
  std::optional<model_prisk::NodeId> first_slide;

  bool operator==(const AddSection&) const = default;
};

struct RenameSection {
  // A position, not a lasting id, so it holds only for the list as it is when the command runs.
  // Inside a Compound, removing section 0 first turns the former section 2 into section 1.
  std::uint32_t index = 0;
  std::string name;

  bool operator==(const RenameSection&) const = default;
};

struct RemoveSection {
  std::uint32_t index = 0;
  // The false applies only to a command built in code. The record requires "keepSlides", so a
  // request has to state its choice.
  bool keep_slides = false;

  bool operator==(const RemoveSection&) const = default;
};

struct MoveSection {
  std::uint32_t index = 0;
  // The same type as index, so the compiler cannot tell the two apart if they are swapped in an
  // initializer.
  std::uint32_t to_index = 0;

  bool operator==(const MoveSection&) const = default;
};

struct SetViewProps {
  model_prisk::view::ViewProps view;

  bool operator==(const SetViewProps&) const = default;
};

struct SetShowSettings {
  model_prisk::view::ShowSettings settings;

  bool operator==(const SetShowSettings&) const = default;
};

struct SetCustomShows {
  // An empty list is a complete value of its own, unlike a missing "shows", which the record does
  // not allow.
  std::vector<model_prisk::view::CustomShow> shows;

  bool operator==(const SetCustomShows&) const = default;
};

// Meant for undo, yet it needs a record like the rest: the compile-time checks look up the
// record's name for each kind in the variant.
struct RestoreSections {
  std::vector<model_prisk::section::Section> sections;

  bool operator==(const RestoreSections&) const = default;
};

// The kinds declared here; their arms are in doc/section_view_arms.cpp.
using SectionViewCommands = Family<AddSection, RenameSection, RemoveSection, MoveSection, SetViewProps, SetShowSettings,
                                   SetCustomShows, RestoreSections>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::AddSection> {
  using T = prisk_core::command::AddSection;
  // The tag text comes from the Kind, so the name in JSON and the place in the variant cannot
  // drift apart unnoticed.
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::AddSection);
  static constexpr auto members =
      json::Members{json::required("name", &T::name), json::optional("firstSlide", &T::first_slide)};
};
JSON_READ_CODEC(prisk_core::command::AddSection);

template <>
struct json::Record<prisk_core::command::RenameSection> {
  using T = prisk_core::command::RenameSection;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RenameSection);
  // In the array form the index comes first and the name second; reordering these entries would
  // change how such requests are read.
  static constexpr auto members = json::Members{json::required("index", &T::index), json::required("name", &T::name)};
};
JSON_READ_CODEC(prisk_core::command::RenameSection);

template <>
struct json::Record<prisk_core::command::RemoveSection> {
  using T = prisk_core::command::RemoveSection;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RemoveSection);
  static constexpr auto members =
      json::Members{json::required("index", &T::index), json::required("keepSlides", &T::keep_slides)};
};
JSON_READ_CODEC(prisk_core::command::RemoveSection);

template <>
struct json::Record<prisk_core::command::MoveSection> {
  using T = prisk_core::command::MoveSection;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::MoveSection);
  // The order carries the meaning in the array form: after the tag, 2 and then 0 means index 2 and
  // toIndex 0. Both are unsigned integers, so a swap here would still compile and quietly reverse
  // the move.
  static constexpr auto members =
      json::Members{json::required("index", &T::index), json::required("toIndex", &T::to_index)};
};
JSON_READ_CODEC(prisk_core::command::MoveSection);

template <>
struct json::Record<prisk_core::command::SetViewProps> {
  using T = prisk_core::command::SetViewProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetViewProps);
  static constexpr auto members = json::Members{json::required("view", &T::view)};
};
JSON_READ_CODEC(prisk_core::command::SetViewProps);

template <>
struct json::Record<prisk_core::command::SetShowSettings> {
  using T = prisk_core::command::SetShowSettings;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetShowSettings);
  static constexpr auto members = json::Members{json::required("settings", &T::settings)};
};
JSON_READ_CODEC(prisk_core::command::SetShowSettings);

template <>
struct json::Record<prisk_core::command::SetCustomShows> {
  using T = prisk_core::command::SetCustomShows;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetCustomShows);
  static constexpr auto members = json::Members{json::required("shows", &T::shows)};
};
JSON_READ_CODEC(prisk_core::command::SetCustomShows);

template <>
struct json::Record<prisk_core::command::RestoreSections> {
  using T = prisk_core::command::RestoreSections;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RestoreSections);
  // Required, so an empty section list has to be sent as an empty array and cannot be confused
  // with a forgotten member.
  static constexpr auto members = json::Members{json::required("sections", &T::sections)};
};
JSON_READ_CODEC(prisk_core::command::RestoreSections);
