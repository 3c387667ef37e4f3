#pragma once
// The commands on the layouts of the primary design and on the placeholders and guides of its
// master or one layout. A placeholder is named by its kind and, where "idx" is given, its index.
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
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/shape/transform.hpp"
#include "model_prisk/view/guide.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/targets.hpp"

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

struct AddPlaceholder {
  DesignTarget target;
  model_prisk::layout::PlaceholderKind kind{};
  model_prisk::shape::Transform transform;
  bool text_only = false;

  bool operator==(const AddPlaceholder&) const = default;
};

struct RemovePlaceholder {
  DesignTarget target;
  model_prisk::layout::PlaceholderKind placeholder{};
  std::optional<std::uint32_t> idx;

  bool operator==(const RemovePlaceholder&) const = default;
};

// None removes the prompt; an empty text is a prompt of its own.
struct SetPlaceholderPrompt {
  DesignTarget target;
  model_prisk::layout::PlaceholderKind placeholder{};
  std::optional<std::uint32_t> idx;
  std::optional<std::string> prompt;

  bool operator==(const SetPlaceholderPrompt&) const = default;
};

struct SetDesignGuides {
  DesignTarget target;
  std::vector<model_prisk::view::Guide> guides;

  bool operator==(const SetDesignGuides&) const = default;
};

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

template <>
struct json::Record<prisk_core::command::AddPlaceholder> {
  using T = prisk_core::command::AddPlaceholder;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::AddPlaceholder);
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::required("kind", &T::kind),
                    json::required("transform", &T::transform), json::defaulted("textOnly", &T::text_only)};
};
JSON_READ_CODEC(prisk_core::command::AddPlaceholder);

template <>
struct json::Record<prisk_core::command::RemovePlaceholder> {
  using T = prisk_core::command::RemovePlaceholder;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RemovePlaceholder);
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::required("placeholder", &T::placeholder),
                    json::optional("idx", &T::idx)};
};
JSON_READ_CODEC(prisk_core::command::RemovePlaceholder);

template <>
struct json::Record<prisk_core::command::SetPlaceholderPrompt> {
  using T = prisk_core::command::SetPlaceholderPrompt;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetPlaceholderPrompt);
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::required("placeholder", &T::placeholder),
                    json::optional("idx", &T::idx), json::optional("prompt", &T::prompt)};
};
JSON_READ_CODEC(prisk_core::command::SetPlaceholderPrompt);

template <>
struct json::Record<prisk_core::command::SetDesignGuides> {
  using T = prisk_core::command::SetDesignGuides;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetDesignGuides);
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::required("guides", &T::guides)};
};
JSON_READ_CODEC(prisk_core::command::SetDesignGuides);
