#pragma once
// From the records of a PROPFIND reply to connector entries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_storage/connector/entry.hpp"
#include "app_storage/webdav/dav_response.hpp"

namespace app_common::webdav {

// The connector path of a server href below the root's path `prefix`. Absolute URLs lose their
// origin; both sides are percent-decoded before they are compared, so "/dav/My%20Files/a" and
// "/dav/My Files/a" agree. None when the href lies outside the prefix or is no valid path.
std::optional<std::string> href_to_path(std::string_view href, std::string_view prefix);

// One entry per response whose href maps to a path, in order; `listed` (the folder whose listing
// this is) is left out.
std::vector<connector::ConnectorEntry> entries_of(const std::vector<DavResponse>& responses, std::string_view prefix,
                                                  std::optional<std::string_view> listed);

}  // namespace app_common::webdav
