#pragma once
// The WebDAV client of one command: the connection's root URL, origin and credentials over the
// process's shared HTTP client. Made from the command's target, dropped with the command.
#include <expected>
#include <string>
#include <string_view>

#include "app_storage/connector/entry.hpp"
#include "app_storage/connector/error.hpp"
#include "app_storage/connector/target.hpp"
#include "app_storage/webdav/http.hpp"
#include "app_storage/webdav/http_client.hpp"

namespace app_common::webdav {

// Whether a URL names a folder (ends in "/") or a file.
enum class As : bool { File, Folder };
// How deep a PROPFIND reaches: the resource alone, or it and its children.
enum class Depth : bool { Zero, One };

class WebDavClient {
 public:
  // Checks the server URL and root path; refuses a bearer token that cannot go into a header.
  [[nodiscard]] static std::expected<WebDavClient, connector::ConnectorError> create(
      HttpClient client, const connector::ConnectorTarget& target);

  // The request URL of a connector path: the root URL and the encoded path, "/" for the root.
  [[nodiscard]] std::expected<std::string, connector::ConnectorError> url(std::string_view path, As as) const;
  // The path part of the root URL ("/dav/My%20Files"; empty for "https://h").
  std::string_view prefix() const;
  const std::string& root_url() const { return root_url_; }

  // A request with the credentials attached; the caller adds headers and a body. A method name
  // that is not a token gives GET.
  HttpRequest request(std::string_view method, std::string url) const;

  // Sends the request. Fails on no response (network), a final URL off the connection's origin
  // or any 3xx (insecure), and a status outside 200 to 299 (by status). `operation` names the
  // attempt in messages ("PUT").
  [[nodiscard]] std::expected<HttpResponse, connector::ConnectorError> send(const HttpRequest& request,
                                                                            std::string_view operation) const;

  // The reply body of a PROPFIND for the five properties, decoded as UTF-8 (invalid sequences
  // replaced); the reply may be at most the client's PROPFIND limit long.
  [[nodiscard]] std::expected<std::string, connector::ConnectorError> propfind(std::string_view path,
                                                                               Depth depth) const;

  // The entry of one path; notFound when the server lists nothing for it.
  [[nodiscard]] std::expected<connector::ConnectorEntry, connector::ConnectorError> stat(std::string_view path) const;

 private:
  WebDavClient(HttpClient client, std::string root_url, std::string origin, connector::ConnectorAuth auth)
      : client_(std::move(client)),
        root_url_(std::move(root_url)),
        origin_(std::move(origin)),
        auth_(std::move(auth)) {}

  HttpClient client_;
  std::string root_url_;
  std::string origin_;
  connector::ConnectorAuth auth_;
};

}  // namespace app_common::webdav
