/*
 * Builds requests through chained calls and holds the name rules that the rest of the client uses.
 * Each builder method returns the request itself, and a bad header is recorded in the request
 * instead of being thrown.
 */
#include "app_storage/webdav/http.hpp"

#include "base/ascii.hpp"
#include "base/quoted.hpp"

namespace app_common::webdav {

bool equal_ignoring_case(std::string_view a, std::string_view b) { return base::ascii::equal_folded(a, b); }

bool is_token(std::string_view text) {
  if (text.empty()) return false;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum && std::string_view("!#$%&'*+-.^_`|~").find(ch) == std::string_view::npos) return false;
  }
  return true;
}

HttpRequest& HttpRequest::header(std::string_view name, std::string_view value) {
  // The first fault sticks: later calls in the chain add no header and do not replace the message.
  if (fault) return *this;
  if (!is_token(name)) {
    fault =
        connector::connector_error(connector::ConnectorErrorKind::Invalid, "invalid header name " + base::quoted(name));
  } else if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    // The value itself is not shown: it may be a credential.
    fault = connector::connector_error(connector::ConnectorErrorKind::Invalid,
                                       "the " + std::string(name) + " header holds a line break or NUL");
  } else {
    // Appends without looking for the same name, so adding a header twice gives two entries, in
    // call order.
    headers.push_back({std::string(name), std::string(value)});
  }
  return *this;
}

HttpRequest& HttpRequest::with_body(std::string bytes) {
  body = std::move(bytes);
  return *this;
}

HttpRequest& HttpRequest::limit_reply(std::size_t bytes) {
  reply_limit = bytes;
  return *this;
}

}  // namespace app_common::webdav
