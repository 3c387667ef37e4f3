/*
 * Builds the errors that the storage code passes around, either from an HTTP status or from a kind
 * and a message, and holds the one compiled copy of their JSON codecs.
 */
#include "app_storage/connector/error.hpp"

namespace app_common::connector {

namespace {

ConnectorErrorKind kind_of_status(std::uint16_t status) {
  switch (status) {
    case 401: return ConnectorErrorKind::Auth;
    case 403: return ConnectorErrorKind::Forbidden;
    case 404:
    case 410: return ConnectorErrorKind::NotFound;
    case 409:
    case 412: return ConnectorErrorKind::Conflict;
    // Also takes 405, which dav_mkdir recognises by the status field and turns into a Conflict
    // itself.
    default: return ConnectorErrorKind::Http;
  }
}

}  // namespace

ConnectorError ConnectorError::from_status(std::uint16_t status, std::string_view operation) {
  std::string message(operation);
  message += " failed: HTTP ";
  message += std::to_string(status);
  return {kind_of_status(status), status, std::move(message)};
}

ConnectorError connector_error(ConnectorErrorKind kind, std::string message) {
  return {kind, std::nullopt, std::move(message)};
}

}  // namespace app_common::connector

JSON_CODEC_DEFINE(app_common::connector::ConnectorErrorKind)
JSON_CODEC_DEFINE(app_common::connector::ConnectorError)
