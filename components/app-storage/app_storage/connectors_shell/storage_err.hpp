#pragma once
// Failures of local storage and of the secret store as the connector error the frontend sees:
// kind storage, no status, the failure's own text unchanged.
#include <string>

#include "app_session/session/error.hpp"
#include "app_storage/connector/error.hpp"

namespace app_common::connectors_shell {

connector::ConnectorError storage_err(std::string text);
connector::ConnectorError storage_err(const session::SessionError& error);

}  // namespace app_common::connectors_shell
