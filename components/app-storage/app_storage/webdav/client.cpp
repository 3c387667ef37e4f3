/*
 * Builds WebDAV requests below one root URL, sends them and turns replies into data or a
 * ConnectorError. The factory validates the target first, so a client exists only with a checked
 * URL, root path and token. A status query runs through propfind, which builds the URL and the
 * authorized request and passes it to send, where redirects and statuses are judged; the reply is
 * then parsed into entries.
 */
#include "app_storage/webdav/client.hpp"

#include <cstdint>
#include <span>

#include "app_storage/connector/path.hpp"
#include "app_storage/connector/url.hpp"
#include "app_storage/webdav/entries.hpp"
#include "app_storage/webdav/multistatus.hpp"
#include "app_storage/webdav/net.hpp"
#include "app_storage/webdav/redirect_policy.hpp"
#include "base/base64.hpp"
#include "base/try.hpp"
#include "base/utf8.hpp"

namespace app_common::webdav {

using connector::ConnectorError;
using connector::ConnectorErrorKind;

namespace {

// Every PROPFIND asks for the same five properties.
constexpr std::string_view kPropfindBody =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:displayname/><d:resourcetype/><d:getcontentlength/>"
    "<d:getlastmodified/><d:getetag/></d:prop></d:propfind>";
// Stops the build when an edit changes the length of the body.
static_assert(kPropfindBody.size() == 182);

// The explicit length 3 keeps the NUL in the search set; built from the literal alone, the view
// would end before it.
bool has_line_break_or_nul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

// Only the bearer token is checked for line breaks, because it goes into the header as it is,
// while a user name and password are Base64 encoded first.
std::expected<WebDavClient, ConnectorError> WebDavClient::create(HttpClient client,
                                                                 const connector::ConnectorTarget& target) {
  const connector::PlainHttp plain = target.allow_http ? connector::PlainHttp::Allowed : connector::PlainHttp::Refused;
  std::string server = TRY(connector::check_base_url(target.base_url, plain));
  const std::string root = TRY(connector::normalize_path(target.root_path));
  if (const auto* bearer = std::get_if<connector::BearerAuth>(&target.auth);
      bearer && has_line_break_or_nul(bearer->token))
    return std::unexpected(
        connector::connector_error(ConnectorErrorKind::Invalid, "the token holds a line break or NUL"));
  // Copied before the next statement, which may move `server` away.
  std::string origin(connector::origin_of(server));
  std::string root_url = root == "/" ? std::move(server) : server + connector::encode_path(root);
  return WebDavClient(std::move(client), std::move(root_url), std::move(origin), target.auth);
}

std::expected<std::string, ConnectorError> WebDavClient::url(std::string_view path, As as) const {
  const std::string normalized = TRY(connector::normalize_path(path));
  std::string out = root_url_ + (normalized == "/" ? "/" : connector::encode_path(normalized));
  if (as == As::Folder && !out.ends_with('/')) out += '/';
  return out;
}

// The view points into root_url_, so it must not outlive this client.
std::string_view WebDavClient::prefix() const {
  return std::string_view(root_url_).substr(connector::origin_of(root_url_).size());
}

HttpRequest WebDavClient::request(std::string_view method, std::string url) const {
  HttpRequest r;
  r.method = is_token(method) ? std::string(method) : "GET";
  r.url = std::move(url);
  // User "u" with password "p" is sent as the Base64 of "u:p", "dTpw". With neither kind of
  // credentials no Authorization header is added.
  if (const auto* basic = std::get_if<connector::BasicAuth>(&auth_)) {
    const std::string pair = basic->username + ":" + basic->password;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pair.data());
    r.header("Authorization", "Basic " + base::base64_encode(std::span(bytes, pair.size())));
  } else if (const auto* bearer = std::get_if<connector::BearerAuth>(&auth_)) {
    r.header("Authorization", "Bearer " + bearer->token);
  }
  return r;
}

std::expected<HttpResponse, ConnectorError> WebDavClient::send(const HttpRequest& request,
                                                               std::string_view operation) const {
  // A fault already recorded in the request ends the call before anything is sent.
  if (request.fault) return std::unexpected(*request.fault);
  auto response = client_.execute(request);
  if (!response) return std::unexpected(net(response.error()));
  // Checked before the status, so that a 200 from another origin is not taken for the server's own
  // reply.
  if (!same_origin(response->url, origin_))
    return std::unexpected(
        connector::connector_error(ConnectorErrorKind::Insecure, "the server redirected to another host"));
  const std::uint16_t status = response->status;
  // A 3xx that arrives here was not followed. It gets its own kind of error instead of the general
  // one by status below.
  if (status >= 300 && status <= 399)
    return std::unexpected(connector::connector_error(
        ConnectorErrorKind::Insecure, std::string(operation) +
                                          ": the server redirected to another host or to plain HTTP (HTTP " +
                                          std::to_string(status) + ")"));
  if (status >= 200 && status <= 299) return std::move(*response);
  return std::unexpected(ConnectorError::from_status(status, operation));
}

std::expected<std::string, ConnectorError> WebDavClient::propfind(std::string_view path, Depth depth) const {
  // A listing addresses the folder URL with its final slash; a query for the resource alone uses
  // the path without one.
  const std::string target = TRY(url(path, depth == Depth::One ? As::Folder : As::File));
  HttpRequest r = request("PROPFIND", target);
  r.header("Depth", depth == Depth::One ? "1" : "0")
      .header("Content-Type", "application/xml; charset=utf-8")
      .with_body(std::string(kPropfindBody))
      .limit_reply(client_.options().propfind_limit);
  HttpResponse response = TRY(send(r, "PROPFIND"));
  return base::utf8::repaired(std::move(response.body));
}

std::expected<connector::ConnectorEntry, ConnectorError> WebDavClient::stat(std::string_view path) const {
  // Normalized here so that the not found message shows the path in its normal form.
  const std::string normalized = TRY(connector::normalize_path(path));
  const std::string reply = TRY(propfind(normalized, Depth::Zero));
  const auto responses = TRY(parse_multistatus(reply));
  auto entries = entries_of(responses, prefix(), std::nullopt);
  // A reply can succeed and still yield no entry; a 404 status has already failed in send.
  if (entries.empty())
    return std::unexpected(connector::connector_error(ConnectorErrorKind::NotFound, normalized + " not found"));
  return std::move(entries.front());
}

}  // namespace app_common::webdav
