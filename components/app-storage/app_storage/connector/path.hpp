#pragma once
// Connector paths: "/" for the root, else "/" and the segments joined by "/" (no empty, "." or
// ".." segment, no trailing "/"). Segments are kept as typed; they are percent-encoded only on
// their way into a URL.
#include <expected>
#include <string>
#include <string_view>

#include "app_storage/connector/error.hpp"

namespace app_common::connector {

// Skips empty and "." segments; fails ("invalid path {}") on "..", a NUL or a backslash. The
// argument is neither trimmed nor decoded.
[[nodiscard]] std::expected<std::string, ConnectorError> normalize_path(std::string_view path);

// Every byte but the RFC 3986 unreserved characters as "%XX" (upper-case hex); "/" too.
std::string encode_segment(std::string_view segment);

// Each "/"-separated piece encoded, the slashes kept.
std::string encode_path(std::string_view path);

// "%XX" escapes decoded; other bytes, and a "%" not followed by two hex digits, kept; then each
// invalid UTF-8 sequence replaced by U+FFFD.
std::string decode_percent(std::string_view text);

}  // namespace app_common::connector
