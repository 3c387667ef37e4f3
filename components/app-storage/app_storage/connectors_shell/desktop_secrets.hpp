#pragma once
// The secret store over the desktop Secret Service (D-Bus). Each entry is one item of the default
// collection with the attributes "service" = "Velkora connections", "username" = the id and
// "target" = "default" (plus "application" on items it creates). Items are matched by these
// attributes alone, whatever schema name they carry, so an item another client stored is found;
// several matching items are a storage error. No connection is kept between calls.
#include <string_view>

#include "app_storage/connectors_shell/secret_store.hpp"

namespace app_common::connectors_shell {

inline constexpr std::string_view kSecretService = "Velkora connections";
inline constexpr std::string_view kSecretApplication = "velkora-prisk";

class DesktopSecrets final : public SecretStore {
 public:
  [[nodiscard]] std::expected<std::optional<std::string>, connector::ConnectorError> get(
      std::string_view id) const override;
  [[nodiscard]] std::expected<void, connector::ConnectorError> set(std::string_view id,
                                                                   std::string_view secret) const override;
  [[nodiscard]] std::expected<void, connector::ConnectorError> remove(std::string_view id) const override;
};

}  // namespace app_common::connectors_shell
