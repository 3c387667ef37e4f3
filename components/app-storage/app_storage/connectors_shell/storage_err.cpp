/*
 * Builds errors of kind storage; the session error overload passes its text on to the string
 * overload.
 */
#include "app_storage/connectors_shell/storage_err.hpp"

#include <utility>

namespace app_common::connectors_shell {

connector::ConnectorError storage_err(std::string text) {
  return connector::connector_error(connector::ConnectorErrorKind::Storage, std::move(text));
}

connector::ConnectorError storage_err(const session::SessionError& error) { return storage_err(error.text()); }

}  // namespace app_common::connectors_shell
