#pragma once
// The one HTTP client of the process: user agent, time limits, verified TLS, http and https only,
// and the redirect policy, with one pool of connections, DNS answers and TLS sessions shared by
// every copy and every thread.
#include <chrono>
#include <cstddef>
#include <expected>
#include <memory>
#include <string>

#include "app_storage/connector/error.hpp"
#include "app_storage/webdav/http.hpp"

namespace app_common::webdav {

enum class Proxy : bool { FromEnvironment, None };

struct HttpOptions {
  std::chrono::milliseconds connect_limit{15'000};  // connecting, TLS included
  std::chrono::milliseconds total_limit{120'000};   // per request, until its body is read
  std::size_t reply_limit = std::size_t{1} << 30;   // body bytes of a reply unless the request says
  std::size_t propfind_limit = std::size_t{64} << 20;
  // Trust the CAs of this file in place of the default bundle file. Only tests set it: TLS is
  // always verified.
  std::string ca_file;
  Proxy proxy = Proxy::FromEnvironment;
};

inline constexpr std::string_view kUserAgent = "Velkora/3.14159.0";

class HttpClient {
 public:
  struct Shared;

  // Sends the request, follows the redirects the policy allows (repeating the method, the headers
  // and the body), and reads the whole body of the last response. A status is no failure here.
  [[nodiscard]] std::expected<HttpResponse, TransportError> execute(const HttpRequest& request) const;

  const HttpOptions& options() const;

 private:
  friend std::expected<HttpClient, connector::ConnectorError> http_client(HttpOptions options);
  explicit HttpClient(std::shared_ptr<const Shared> shared) : shared_(std::move(shared)) {}
  std::shared_ptr<const Shared> shared_;
};

[[nodiscard]] std::expected<HttpClient, connector::ConnectorError> http_client(HttpOptions options = {});

}  // namespace app_common::webdav
