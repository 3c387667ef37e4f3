#pragma once
// The values that cross the HTTP client: a request under construction, a response read whole, and
// a transport failure with its chain of causes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_storage/connector/error.hpp"

namespace app_common::webdav {

struct Header {
  std::string name;
  std::string value;  // raw bytes, surrounding blanks removed
  bool operator==(const Header&) const = default;
};
using Headers = std::vector<Header>;

struct HttpRequest {
  std::string method;
  std::string url;
  Headers headers;
  std::optional<std::string> body;
  // The most body bytes accepted in the reply; none takes the client's default.
  std::optional<std::size_t> reply_limit;
  // Set when a header could not be added: the request must not be sent.
  std::optional<connector::ConnectorError> fault;

  // Adds a header line. A name that is not a token, or a value holding CR, LF or NUL (which
  // would end the line and start another), is refused: the request records the fault instead.
  HttpRequest& header(std::string_view name, std::string_view value);
  HttpRequest& with_body(std::string bytes);
  HttpRequest& limit_reply(std::size_t bytes);
};

struct HttpResponse {
  std::uint16_t status = 0;
  std::string url;  // the URL that gave this response, after any redirects followed
  Headers headers;  // of this response only
  std::string body;
};

// What went wrong, outermost first ("request to … failed", then the library's texts).
struct TransportError {
  std::vector<std::string> chain;
};

// Header names compare without regard to ASCII letter case.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// A method token (RFC 9110): one or more of the visible characters allowed in tokens.
bool is_token(std::string_view text);

}  // namespace app_common::webdav
