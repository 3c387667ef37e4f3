/*
 * Loads and saves the connection records and hands out WebDAV clients. Loading and saving hold one
 * lock for their whole run, so a read never overlaps a write made through the same object.
 * Creating a client takes no lock and shares the HTTP client through an atomic pointer.
 */
#include "app_storage/connectors_shell/state.hpp"

#include <utility>

#include "app_storage/connectors_shell/desktop_secrets.hpp"
#include "app_storage/connectors_shell/records.hpp"
#include "app_storage/connectors_shell/storage_err.hpp"
#include "json/text_source.hpp"

namespace app_common::connectors_shell {

using connector::ConnectorError;

ConnectorState::ConnectorState(std::filesystem::path dir, webdav::HttpOptions options,
                               std::shared_ptr<const SecretStore> secrets)
    : secrets_(secrets ? std::move(secrets) : std::make_shared<const DesktopSecrets>()),
      store_(std::move(dir)),
      options_(std::move(options)) {}

std::expected<std::optional<std::string>, ConnectorError> ConnectorState::load() const {
  const std::scoped_lock lock(store_lock_);
  // Two levels of result: the outer one is a read failure, the inner optional is empty when there
  // is no file.
  auto text = store_.read(kConnectionsFile);
  if (!text) return std::unexpected(storage_err(text.error()));
  return std::move(*text);
}

std::expected<void, ConnectorError> ConnectorState::save(std::string_view text) const {
  const std::scoped_lock lock(store_lock_);
  const std::string_view trimmed = trim_unicode_space(text);
  if (trimmed.empty() || trimmed == "null") {
    if (auto removed = store_.remove(kConnectionsFile); !removed) return std::unexpected(storage_err(removed.error()));
    return {};
  }
  // Parsing comes before any write, so invalid text leaves the stored file as it was.
  auto value = json::parse(trimmed);
  if (!value)
    return std::unexpected(
        connector::connector_error(connector::ConnectorErrorKind::Invalid, "invalid records: " + value.error().text()));
  // Must run before the canonical text is made, or passwords and tokens would be written to the
  // file.
  strip_secrets(*value);
  if (auto written = store_.write(kConnectionsFile, canonical_text(*value)); !written)
    return std::unexpected(storage_err(written.error()));
  return {};
}

std::expected<webdav::WebDavClient, ConnectorError> ConnectorState::client(
    const connector::ConnectorTarget& target) const {
  std::shared_ptr<const webdav::HttpClient> shared = client_.load();
  if (!shared) {
    auto built = webdav::http_client(options_);
    if (!built) return std::unexpected(std::move(built).error());
    // The exchange succeeds only while the cell is still null; otherwise it loads the pointer
    // found there into `shared`, so racing threads end up with the same client.
    auto fresh = std::make_shared<const webdav::HttpClient>(std::move(*built));
    // When another thread filled the cell first, its client is used and this one dropped.
    shared = client_.compare_exchange_strong(shared, fresh) ? fresh : shared;
  }
  return webdav::WebDavClient::create(*shared, target);
}

}  // namespace app_common::connectors_shell
