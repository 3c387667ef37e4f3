#pragma once
// What the session store needs of a place to keep files: a flat store of named texts. Every name is
// a storage name (names.hpp); read gives none for a missing file and remove counts a missing file as
// removed. Resolved at build time: `Session` is a template over a type meeting this concept.
#include <concepts>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_session/session/error.hpp"

namespace app_common::session {

template <class S>
concept Storage = requires(S& s, std::string_view name) {
  { s.read(name) } -> std::same_as<std::expected<std::optional<std::string>, SessionError>>;
  { s.names() } -> std::same_as<std::expected<std::vector<std::string>, SessionError>>;
  { s.write(name, name) } -> std::same_as<std::expected<void, SessionError>>;
  { s.remove(name) } -> std::same_as<std::expected<void, SessionError>>;
};

}  // namespace app_common::session
