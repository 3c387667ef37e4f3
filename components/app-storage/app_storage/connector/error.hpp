#pragma once
// The one error type of remote storage, at every layer: a kind the frontend reacts to, the HTTP
// status when one caused it, and an English message.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace app_common::connector {

enum class ConnectorErrorKind : std::uint8_t {
  Conflict,   // the resource's state refused the request (409, 412, an existing folder)
  NotFound,   // 404, 410, or a status query that found nothing
  Auth,       // credentials refused (401)
  Forbidden,  // 403
  Insecure,   // plain HTTP not allowed, or a redirect off the connection's origin
  Network,    // no response: connection, TLS, time limit, reading the body
  Http,       // any other status outside 200 to 399
  Invalid,    // bad URL, path, reply or other input
  Storage,    // local storage or the secret store
};

struct ConnectorError {
  ConnectorErrorKind kind = ConnectorErrorKind::Invalid;
  std::optional<std::uint16_t> status;
  std::string message;

  // The error for a response with an unexpected status: "{operation} failed: HTTP {status}".
  static ConnectorError from_status(std::uint16_t status, std::string_view operation);

  bool operator==(const ConnectorError&) const = default;
};

// An error without a status.
ConnectorError connector_error(ConnectorErrorKind kind, std::string message);

}  // namespace app_common::connector

template <>
struct json::Enum<app_common::connector::ConnectorErrorKind> {
  using K = app_common::connector::ConnectorErrorKind;
  static constexpr std::string_view name = "ConnectorErrorKind";
  static constexpr std::array<std::pair<K, std::string_view>, 9> names{{
      {K::Conflict, "conflict"},
      {K::NotFound, "notFound"},
      {K::Auth, "auth"},
      {K::Forbidden, "forbidden"},
      {K::Insecure, "insecure"},
      {K::Network, "network"},
      {K::Http, "http"},
      {K::Invalid, "invalid"},
      {K::Storage, "storage"},
  }};
};
JSON_CODEC(app_common::connector::ConnectorErrorKind);

// Written only.
template <>
struct json::Record<app_common::connector::ConnectorError> {
  using E = app_common::connector::ConnectorError;
  static constexpr std::string_view name = "ConnectorError";
  static constexpr auto members = json::Members{
      json::required("kind", &E::kind),
      json::optional("status", &E::status, json::write_null),
      json::required("message", &E::message),
  };
};
JSON_CODEC(app_common::connector::ConnectorError);
