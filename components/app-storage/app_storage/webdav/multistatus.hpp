#pragma once
// Reading a PROPFIND reply (a WebDAV multistatus document) into its response records.
#include <expected>
#include <string_view>
#include <vector>

#include "app_storage/connector/error.hpp"
#include "app_storage/webdav/dav_response.hpp"

namespace app_common::webdav {

// The responses in document order. Elements are known by their local name only, with no check of
// namespaces or of the root. A response keeps what its successful property groups say (a group
// with a status other than 2xx, such as a 404 group of missing properties, adds nothing; a group
// without a status succeeds); a response without an href, or never closed, is dropped. Malformed
// XML fails with kind invalid, "bad PROPFIND reply: {}".
[[nodiscard]] std::expected<std::vector<DavResponse>, connector::ConnectorError> parse_multistatus(
    std::string_view text);

}  // namespace app_common::webdav
