/*
 * Carries out the file operations of the connector commands as WebDAV requests. Each function
 * turns its path into a URL through the client, sends one main request and converts the response,
 * while TRY hands path and transport errors to the caller unchanged. A few results get their own
 * treatment: a refused MKCOL, a missing entity tag after a write, and an attempt to delete the
 * root.
 */
#include "app_storage/connectors_shell/dav_ops.hpp"

#include <cstdint>
#include <span>

#include "app_storage/connector/path.hpp"
#include "app_storage/webdav/entries.hpp"
#include "app_storage/webdav/header.hpp"
#include "app_storage/webdav/multistatus.hpp"
#include "base/base64.hpp"
#include "base/try.hpp"

namespace app_common::connectors_shell {

using connector::ConnectorErrorKind;
using webdav::As;

std::expected<std::vector<ConnectorEntry>, ConnectorError> dav_list(const DavClient& c, std::string_view path) {
  // The same normalized path goes into the request and into entries_of, so both speak of the same
  // folder however the caller wrote it.
  const std::string normalized = TRY(connector::normalize_path(path));
  // Depth 1 asks for the folder itself and its direct members, so the responses can include one
  // for the folder.
  const std::string body = TRY(c.propfind(normalized, webdav::Depth::One));
  const auto responses = TRY(webdav::parse_multistatus(body));
  return webdav::entries_of(responses, c.prefix(), normalized);
}

std::expected<connector::ConnectorFile, ConnectorError> dav_read(const DavClient& c, std::string_view path) {
  const std::string url = TRY(c.url(path, As::File));
  const webdav::HttpResponse response = TRY(c.send(c.request("GET", url), "GET"));
  // The body is raw bytes held in a string. It is passed on with its size, so NUL bytes survive,
  // and as base64 it fits into a JSON reply.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
  return connector::ConnectorFile{base::base64_encode(std::span(bytes, response.body.size())),
                                  webdav::header(response.headers, "etag")};
}

std::expected<std::optional<std::string>, ConnectorError> dav_write(const DavClient& c, std::string_view path,
                                                                    std::string bytes,
                                                                    const WriteCondition& condition) {
  const std::string url = TRY(c.url(path, As::File));
  webdav::HttpRequest request = c.request("PUT", url);
  request.header("Content-Type", "application/octet-stream").with_body(std::move(bytes));
  if (condition.if_match) {
    const std::string& tag = *condition.if_match;
    // If-Match compares strongly, and a weak tag never matches that way. WebDAV's If header takes
    // it as a state list instead: the tag W/"5" is sent as ([W/"5"]).
    if (tag.starts_with("W/")) request.header("If", "([" + tag + "])");
    else request.header("If-Match", tag);
  }
  // "*" matches any existing resource, so the PUT goes through only if nothing is there yet.
  if (condition.if_none_match) request.header("If-None-Match", "*");
  const webdav::HttpResponse response = TRY(c.send(request, "PUT"));
  // A server may leave the tag out of its PUT response; only then is a second request made to ask
  // for it.
  if (auto tag = webdav::header(response.headers, "etag")) return tag;
  auto entry = c.stat(path);
  // The file is already written at this point, so a failed stat must not look like a failed write.
  // The caller gets an empty tag instead.
  if (!entry) return std::nullopt;
  return entry->etag;
}

std::expected<void, ConnectorError> dav_mkdir(const DavClient& c, std::string_view path) {
  const std::string url = TRY(c.url(path, As::Folder));
  auto sent = c.send(c.request("MKCOL", url), "MKCOL");
  // A server answers MKCOL with 405 when something already exists at that URL. kind_of_status
  // would file it under Http, so it is turned into a Conflict here with the status kept.
  if (!sent && sent.error().status == 405)
    return std::unexpected(
        ConnectorError{ConnectorErrorKind::Conflict, 405, "a file or folder with this name already exists"});
  if (!sent) return std::unexpected(std::move(sent).error());
  return {};
}

std::expected<void, ConnectorError> dav_delete(const DavClient& c, std::string_view path) {
  const std::string normalized = TRY(connector::normalize_path(path));
  // Compared after normalizing, so "", "//" and "/./" are caught as the root too, before any
  // request is sent.
  if (normalized == "/")
    return std::unexpected(
        connector::connector_error(ConnectorErrorKind::Invalid, "the root folder cannot be deleted"));
  const std::string url = TRY(c.url(normalized, As::File));
  TRY(c.send(c.request("DELETE", url), "DELETE"));
  return {};
}

std::expected<void, ConnectorError> dav_rename(const DavClient& c, std::string_view from, std::string_view to,
                                               bool overwrite) {
  const std::string source = TRY(c.url(from, As::File));
  const std::string destination = TRY(c.url(to, As::File));
  webdav::HttpRequest request = c.request("MOVE", source);
  // The destination is a URL made by the same client as the source. "F" tells the server to refuse
  // the move if something already exists there; "T" lets it be replaced.
  request.header("Destination", destination).header("Overwrite", overwrite ? "T" : "F");
  TRY(c.send(request, "MOVE"));
  return {};
}

}  // namespace app_common::connectors_shell
