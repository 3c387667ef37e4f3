#pragma once
// Reading one command's arguments from the page's argument object. Every refusal names the key,
// the command and the reason, and comes before the command's body runs, so a refused call changes
// nothing.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "json/codec.hpp"
#include "json/value.hpp"

namespace app_prisk_lib {

// "invalid args `{key}` for command `{command}`: {reason}"
std::string invalid_args(std::string_view key, std::string_view command, std::string_view reason);

// The member `key` of the arguments, or none (also when the arguments are not an object).
const json::Value* arg_member(const json::Value& args, std::string_view key);

// A required argument.
template <class T>
[[nodiscard]] std::expected<T, std::string> read_arg(const json::Value& args, std::string_view key,
                                                     std::string_view command) {
  const json::Value* v = arg_member(args, key);
  if (!v)
    return std::unexpected(
        invalid_args(key, command, "command " + std::string(command) + " missing required key " + std::string(key)));
  auto read = json::from_value<T>(*v);
  if (!read) return std::unexpected(invalid_args(key, command, read.error().message()));
  return std::move(*read);
}

// An optional argument: a missing key and null both mean none.
template <class T>
[[nodiscard]] std::expected<std::optional<T>, std::string> read_optional_arg(const json::Value& args,
                                                                             std::string_view key,
                                                                             std::string_view command) {
  const json::Value* v = arg_member(args, key);
  if (!v || v->is_null()) return std::optional<T>{};
  auto read = json::from_value<T>(*v);
  if (!read) return std::unexpected(invalid_args(key, command, read.error().message()));
  return std::optional<T>{std::move(*read)};
}

}  // namespace app_prisk_lib
