#pragma once
// Unsupported<K>: the place of a kind whose record this build does not have yet. Its tag and
// position are known (so the kind list, messages and positions stay whole), but reading a command
// of the kind fails, and the request with it, before anything runs.
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

template <Kind K>
struct Unsupported {
  bool operator==(const Unsupported&) const = default;
};

}  // namespace prisk_core::command

template <prisk_core::command::Kind K>
struct json::Record<prisk_core::command::Unsupported<K>> {
  static constexpr std::string_view name = record_name(K);
  static constexpr auto members = std::tuple{};
};

template <prisk_core::command::Kind K>
struct json::Codec<prisk_core::command::Unsupported<K>> {
  static json::Result<prisk_core::command::Unsupported<K>> read(json::Source&) {
    return std::unexpected(json::Error::custom("unsupported command `" + std::string(tag_of(K)) + "`"));
  }
};
