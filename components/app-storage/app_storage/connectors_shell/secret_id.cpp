/*
 * Accepts or refuses a connection id by length and a fixed ASCII alphabet.
 */
#include <algorithm>

#include "app_storage/connectors_shell/secret_store.hpp"
#include "base/quoted.hpp"

namespace app_common::connectors_shell {

std::expected<void, connector::ConnectorError> check_secret_id(std::string_view id) {
  const auto allowed = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  };
  // The size counts bytes, which equals characters for an id that passes. Emptiness needs its own
  // test because all_of is true for an empty range.
  if (id.empty() || id.size() > 64 || !std::ranges::all_of(id, allowed))
    return std::unexpected(connector::connector_error(connector::ConnectorErrorKind::Invalid,
                                                      "invalid connection id " + base::quoted(id)));
  return {};
}

}  // namespace app_common::connectors_shell
