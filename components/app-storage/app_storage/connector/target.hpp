#pragma once
// Where a remote location is and how to log in to it, as the frontend hands it to every
// remote-storage command. The backend keeps none: each command reads one, uses it and drops it.
// Both forms are read only, and only from objects.
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "json/json.hpp"

namespace app_common::connector {

struct BasicAuth {
  std::string username;
  std::string password;
  bool operator==(const BasicAuth&) const = default;
};

struct BearerAuth {
  std::string token;
  bool operator==(const BearerAuth&) const = default;
};

struct NoAuth {
  bool operator==(const NoAuth&) const = default;
};

// {"kind":"basic"|"bearer"|"none", …} with "kind" anywhere among the members.
using ConnectorAuth = std::variant<BasicAuth, BearerAuth, NoAuth>;

struct ConnectorTarget {
  std::string base_url;   // as the user typed it; checked before use
  std::string root_path;  // a connector path; empty means the server URL itself
  ConnectorAuth auth = NoAuth{};
  bool allow_http = false;
  bool operator==(const ConnectorTarget&) const = default;
};

}  // namespace app_common::connector

template <>
struct json::Record<app_common::connector::BasicAuth> {
  using A = app_common::connector::BasicAuth;
  static constexpr std::string_view name = "BasicAuth";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{
      json::required("username", &A::username),
      json::required("password", &A::password),
  };
};
JSON_CODEC(app_common::connector::BasicAuth);

template <>
struct json::Record<app_common::connector::BearerAuth> {
  using A = app_common::connector::BearerAuth;
  static constexpr std::string_view name = "BearerAuth";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("token", &A::token)};
};
JSON_CODEC(app_common::connector::BearerAuth);

template <>
struct json::Choice<app_common::connector::ConnectorAuth> {
  static constexpr std::string_view name = "ConnectorAuth";
  static constexpr auto tagging = json::internally_tagged{"kind", json::internally_tagged::ArrayForm::Refused};
  static constexpr std::array<std::string_view, 3> variants{"basic", "bearer", "none"};
};
JSON_CODEC(app_common::connector::ConnectorAuth);

template <>
struct json::Record<app_common::connector::ConnectorTarget> {
  using T = app_common::connector::ConnectorTarget;
  static constexpr std::string_view name = "ConnectorTarget";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{
      json::required("baseUrl", &T::base_url),
      json::defaulted("rootPath", &T::root_path),
      json::required("auth", &T::auth),
      json::defaulted("allowHttp", &T::allow_http),
  };
};
JSON_CODEC(app_common::connector::ConnectorTarget);
