#pragma once
// DispatchError: the error object of the document engine's request protocol, {"code","message"}:
// a stable code the page can branch on ("bad_request", "unknown_media", "invalid_snapshot",
// "internal", or an engine error's own code) and an English message for the user.
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace app_common::wire {

struct DispatchError {
  std::string code;
  std::string message;

  bool operator==(const DispatchError&) const = default;
};

}  // namespace app_common::wire

template <>
struct json::Record<app_common::wire::DispatchError> {
  using T = app_common::wire::DispatchError;
  static constexpr std::string_view name = "DispatchError";
  static constexpr auto members =
      json::Members{json::required("code", &T::code), json::required("message", &T::message)};
};
JSON_CODEC(app_common::wire::DispatchError);
