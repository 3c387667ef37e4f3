#pragma once
// Server URLs: the check a typed URL must pass before use, its origin, and the masking of
// credentials wherever a URL is shown.
#include <expected>
#include <string>
#include <string_view>

#include "app_storage/connector/error.hpp"

namespace app_common::connector {

enum class PlainHttp : bool { Refused, Allowed };

// The trimmed URL without trailing "/": "https://" or (when allowed) "http://", a non-empty
// authority without "@", no query and no fragment. The scheme is case-sensitive.
[[nodiscard]] std::expected<std::string, ConnectorError> check_base_url(std::string_view url, PlainHttp plain_http);

// Scheme, host and port: the text before the first "/" after "://" (or from the start when there
// is no "://"); the whole URL when there is none.
std::string_view origin_of(std::string_view url);

// `text` with the user part of every URL's authority replaced by "***" ("https://***@h/dav"), so
// that no message shows a user name or password typed into a URL.
std::string mask_credentials(std::string_view text);

}  // namespace app_common::connector
