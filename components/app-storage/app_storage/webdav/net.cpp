/*
 * Joins the failure texts first and masks credentials in the finished message, so the library's
 * own texts pass through the masking as well.
 */
#include "app_storage/webdav/net.hpp"

#include "app_storage/connector/url.hpp"

namespace app_common::webdav {

connector::ConnectorError net(const TransportError& error) {
  std::string message;
  for (const auto& text : error.chain) {
    if (!message.empty()) message += ": ";
    message += text;
  }
  return connector::connector_error(connector::ConnectorErrorKind::Network, connector::mask_credentials(message));
}

}  // namespace app_common::webdav
