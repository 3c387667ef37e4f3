#pragma once
// The one state behind the remote-storage commands, shared by all windows: the connection records
// file "connections.json" in the data directory (behind one lock), the secret store, and the
// process's HTTP client (built on first use, then kept).
#include <atomic>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app_session/session/dir_storage.hpp"
#include "app_storage/connector/error.hpp"
#include "app_storage/connector/target.hpp"
#include "app_storage/connectors_shell/secret_store.hpp"
#include "app_storage/webdav/client.hpp"
#include "app_storage/webdav/http_client.hpp"

namespace app_common::connectors_shell {

inline constexpr std::string_view kConnectionsFile = "connections.json";

class ConnectorState {
 public:
  // Touches no file and contacts nothing. `options` configure the HTTP client when it is built;
  // `secrets` defaults to the desktop Secret Service.
  explicit ConnectorState(std::filesystem::path dir, webdav::HttpOptions options = {},
                          std::shared_ptr<const SecretStore> secrets = nullptr);

  // The stored text, unparsed; none when there is no file.
  [[nodiscard]] std::expected<std::optional<std::string>, connector::ConnectorError> load() const;
  // Replaces the stored document. Blank text or "null" removes the file; other text must be one
  // JSON value and is stored without secrets, in canonical form. A failure keeps the old file.
  [[nodiscard]] std::expected<void, connector::ConnectorError> save(std::string_view text) const;
  // A WebDAV client for the target over the shared HTTP client. A failed build of the HTTP client
  // is tried again by the next call.
  [[nodiscard]] std::expected<webdav::WebDavClient, connector::ConnectorError> client(
      const connector::ConnectorTarget& target) const;
  // A handle of its own for work on another thread.
  std::shared_ptr<const SecretStore> secrets() const { return secrets_; }

 private:
  std::shared_ptr<const SecretStore> secrets_;
  session::DirStorage store_;
  mutable std::mutex store_lock_;
  webdav::HttpOptions options_;
  mutable std::atomic<std::shared_ptr<const webdav::HttpClient>> client_;
};

}  // namespace app_common::connectors_shell
