/*
 * Maps WebDAV records to connector entries in one pass, with the href deciding first. entries_of
 * asks href_to_path for each record's path and skips the record without an error when there is
 * none. Name, kind, size and date are filled in after that.
 */
#include "app_storage/webdav/entries.hpp"

#include "app_storage/connector/http_date.hpp"
#include "app_storage/connector/path.hpp"
#include "app_storage/connector/url.hpp"

namespace app_common::webdav {

using connector::ConnectorEntry;
using connector::EntryKind;

std::optional<std::string> href_to_path(std::string_view href, std::string_view prefix) {
  if (href.find("://") != std::string_view::npos) href.remove_prefix(connector::origin_of(href).size());
  const std::string decoded = connector::decode_percent(href);
  std::string root = connector::decode_percent(prefix);
  while (root.ends_with('/')) root.pop_back();
  if (!decoded.starts_with(root)) return std::nullopt;
  const std::string_view rest = std::string_view(decoded).substr(root.size());
  // The prefix must end at a path segment. With root "/dav", the href "/davx/a" passes the test
  // above but leaves "x/a", which is refused here.
  if (!rest.empty() && !rest.starts_with('/')) return std::nullopt;
  auto path = connector::normalize_path(rest);
  if (!path) return std::nullopt;
  return std::move(*path);
}

std::vector<ConnectorEntry> entries_of(const std::vector<DavResponse>& responses, std::string_view prefix,
                                       std::optional<std::string_view> listed) {
  std::vector<ConnectorEntry> out;
  for (const auto& r : responses) {
    auto path = href_to_path(r.href, prefix);
    if (!path || (listed && *listed == *path)) continue;
    ConnectorEntry e;
    // Taken before the path is moved away below. Without a slash, rfind gives npos and npos + 1
    // wraps to 0, so the whole path becomes the name.
    e.name = path->substr(path->rfind('/') + 1);
    if (e.name.empty()) e.name = r.display_name.value_or("");
    e.path = std::move(*path);
    e.kind = r.collection ? EntryKind::Folder : EntryKind::File;
    if (!r.collection) e.size = r.size;
    if (r.last_modified) e.modified = connector::parse_http_date(*r.last_modified);
    e.etag = r.etag;
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace app_common::webdav
