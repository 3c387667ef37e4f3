/*
 * Checks a server URL as typed, cuts a URL down to its origin and hides credentials in text meant
 * for display. check_base_url works on views of its input and copies only the accepted result. The
 * URLs it quotes in its errors go through mask_credentials first, because a refused URL may be
 * refused for the very reason that it holds a password.
 */
#include "app_storage/connector/url.hpp"

#include "base/quoted.hpp"
#include "base/utf8.hpp"
#include "base/white_space.hpp"

namespace app_common::connector {

namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

// A URL shown in a message: credentials masked, then quoted.
std::string shown(std::string_view url) { return base::quoted(mask_credentials(url)); }

ConnectorError invalid_url(std::string_view url) {
  return connector_error(ConnectorErrorKind::Invalid, "invalid server URL " + shown(url));
}

}  // namespace

std::expected<std::string, ConnectorError> check_base_url(std::string_view url, PlainHttp plain_http) {
  if (!base::utf8::is_valid(url)) return std::unexpected(invalid_url(url));
  const std::string_view trimmed = base::trim(url);
  std::string_view rest;
  if (trimmed.starts_with(kHttps)) {
    rest = trimmed.substr(kHttps.size());
  } else if (trimmed.starts_with(kHttp)) {
    // Comes before the authority checks, so a refused http URL is reported as Insecure even if the
    // rest of it is malformed.
    if (plain_http == PlainHttp::Refused)
      return std::unexpected(
          connector_error(ConnectorErrorKind::Insecure, "plain http:// is not allowed for this connection"));
    rest = trimmed.substr(kHttp.size());
  } else {
    return std::unexpected(connector_error(ConnectorErrorKind::Invalid, "not an http(s) URL: " + shown(trimmed)));
  }
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::unexpected(invalid_url(trimmed));
  if (rest.find_first_of("?#") != std::string_view::npos) return std::unexpected(invalid_url(trimmed));
  std::string_view checked = trimmed;
  while (checked.ends_with('/')) checked.remove_suffix(1);
  return std::string(checked);
}

std::string_view origin_of(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  const std::size_t from = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
  return url.substr(0, url.find('/', from));
}

std::string mask_credentials(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t mark = text.find("://", pos);
    if (mark == std::string_view::npos) break;
    const std::size_t start = mark + 3;
    // The authority ends where the path, query or fragment begins, or where the URL ends inside
    // a longer text (white space or a quote).
    std::size_t end = start;
    while (end < text.size() && std::string_view("/?#\"' \t\r\n").find(text[end]) == std::string_view::npos) ++end;
    // The last "@" counts, since a typed password may contain one: "u:p@ss@h" must become "***@h",
    // not "***@ss@h".
    const std::size_t at = text.substr(start, end - start).rfind('@');
    out.append(text.substr(pos, start - pos));
    if (at != std::string_view::npos) {
      out += "***";
      // The copy starts at the "@" itself, so the host stays readable behind the mask.
      out.append(text.substr(start + at, end - start - at));
    } else {
      out.append(text.substr(start, end - start));
    }
    // The end character is not copied yet; the next round or the final append does that. As end
    // lies past the mark, each round moves forward.
    pos = end;
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace app_common::connector
