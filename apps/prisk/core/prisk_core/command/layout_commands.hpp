#pragma once
// The commands on the layouts of the primary design: adding, copying, deleting and renaming.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct AddLayout {
  std::string name;

  bool operator==(const AddLayout&) const = default;
};

struct DuplicateLayout {
  model_prisk::layout::LayoutKind layout;

  bool operator==(const DuplicateLayout&) const = default;
};

struct DeleteLayout {
  model_prisk::layout::LayoutKind layout;

  bool operator==(const DeleteLayout&) const = default;
};

struct RenameLayout {
  model_prisk::layout::LayoutKind layout;
  std::string name;

  bool operator==(const RenameLayout&) const = default;
};

// The kinds declared here; their arms are in doc/layout_arms.cpp.
using LayoutCommands = Family<AddLayout, DuplicateLayout, DeleteLayout, RenameLayout>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::AddLayout> {
  using T = prisk_core::command::AddLayout;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::AddLayout);
  static constexpr auto members = json::Members{json::required("name", &T::name)};
};
JSON_READ_CODEC(prisk_core::command::AddLayout);

template <>
struct json::Record<prisk_core::command::DuplicateLayout> {
  using T = prisk_core::command::DuplicateLayout;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DuplicateLayout);
  static constexpr auto members = json::Members{json::required("layout", &T::layout)};
};
JSON_READ_CODEC(prisk_core::command::DuplicateLayout);

template <>
struct json::Record<prisk_core::command::DeleteLayout> {
  using T = prisk_core::command::DeleteLayout;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DeleteLayout);
  static constexpr auto members = json::Members{json::required("layout", &T::layout)};
};
JSON_READ_CODEC(prisk_core::command::DeleteLayout);

template <>
struct json::Record<prisk_core::command::RenameLayout> {
  using T = prisk_core::command::RenameLayout;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RenameLayout);
  static constexpr auto members = json::Members{json::required("layout", &T::layout), json::required("name", &T::name)};
};
JSON_READ_CODEC(prisk_core::command::RenameLayout);
