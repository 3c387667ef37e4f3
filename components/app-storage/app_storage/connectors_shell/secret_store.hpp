#pragma once
// Where the passwords and tokens of remote connections live: one secret per id. Implementations
// are called from several threads at a time and must be safe for that.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "app_storage/connector/error.hpp"

namespace app_common::connectors_shell {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // The secret under `id`; none when there is no such entry.
  [[nodiscard]] virtual std::expected<std::optional<std::string>, connector::ConnectorError> get(
      std::string_view id) const = 0;
  // Stores `secret` under `id`, replacing an earlier value.
  [[nodiscard]] virtual std::expected<void, connector::ConnectorError> set(std::string_view id,
                                                                           std::string_view secret) const = 0;
  // Removes the entry; a missing entry counts as removed.
  [[nodiscard]] virtual std::expected<void, connector::ConnectorError> remove(std::string_view id) const = 0;
};

// An id has 1 to 64 of "A"-"Z", "a"-"z", "0"-"9", "-" and "_"; anything else is refused with kind
// invalid, "invalid connection id {quoted id}", before the secret store is contacted.
[[nodiscard]] std::expected<void, connector::ConnectorError> check_secret_id(std::string_view id);

}  // namespace app_common::connectors_shell
