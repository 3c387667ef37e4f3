#pragma once
// The commands on the placeholders of the master or one layout: adding, removing and their prompt
// texts. A placeholder is named by its kind and, where "idx" is given, its index.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/shape/transform.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/targets.hpp"

namespace prisk_core::command {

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

// The kinds declared here; their arms are in doc/placeholder_arms.cpp.
using PlaceholderCommands = Family<AddPlaceholder, RemovePlaceholder, SetPlaceholderPrompt>;

}  // namespace prisk_core::command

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
