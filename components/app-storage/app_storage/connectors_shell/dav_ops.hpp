#pragma once
// The file operations of the remote-storage commands, each a request or two over one WebDAV client.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_storage/connector/entry.hpp"
#include "app_storage/connector/error.hpp"
#include "app_storage/webdav/client.hpp"

namespace app_common::connectors_shell {

using DavClient = webdav::WebDavClient;
using connector::ConnectorEntry;
using connector::ConnectorError;

// The entries of a folder (PROPFIND, depth 1), the folder itself left out, in the server's order.
[[nodiscard]] std::expected<std::vector<ConnectorEntry>, ConnectorError> dav_list(const DavClient& c,
                                                                                  std::string_view path);
// The file's bytes (GET) in Base64 and its entity tag.
[[nodiscard]] std::expected<connector::ConnectorFile, ConnectorError> dav_read(const DavClient& c,
                                                                               std::string_view path);

struct WriteCondition {
  std::optional<std::string> if_match;  // the entity tag the file must still have
  bool if_none_match = false;           // the file must not exist yet
};
// Stores the bytes (PUT) and gives the file's new entity tag: the reply's, else a status query's;
// none when neither gives one (a failed query is not reported: the write succeeded).
//
// A weak tag ("W/…") never passes If-Match, which compares strongly; some servers hand out weak
// tags for a moment after every write, so saving again at once would always report a conflict.
// A weak tag therefore goes into a WebDAV If header, which compares weakly and still refuses a
// stale tag; a strong tag keeps If-Match.
[[nodiscard]] std::expected<std::optional<std::string>, ConnectorError> dav_write(const DavClient& c,
                                                                                  std::string_view path,
                                                                                  std::string bytes,
                                                                                  const WriteCondition& condition);
// Creates a folder (MKCOL); a name already taken (405) is a conflict.
[[nodiscard]] std::expected<void, ConnectorError> dav_mkdir(const DavClient& c, std::string_view path);
// Deletes a file or folder; the root is refused before any request.
[[nodiscard]] std::expected<void, ConnectorError> dav_delete(const DavClient& c, std::string_view path);
// Moves a file or folder; without `overwrite` an existing destination is refused by the server.
[[nodiscard]] std::expected<void, ConnectorError> dav_rename(const DavClient& c, std::string_view from,
                                                             std::string_view to, bool overwrite);

}  // namespace app_common::connectors_shell
