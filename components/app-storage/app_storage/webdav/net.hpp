#pragma once
// A transport failure as the connector error the frontend sees: kind network, no status, the
// texts of the failure and of its causes joined by ": ", credentials in URLs masked.
#include "app_storage/connector/error.hpp"
#include "app_storage/webdav/http.hpp"

namespace app_common::webdav {

connector::ConnectorError net(const TransportError& error);

}  // namespace app_common::webdav
