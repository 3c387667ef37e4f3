/*
 * Decides on redirects by comparing origins that libcurl's URL parser has taken apart. A URL that
 * does not parse has no origin and matches nothing, so doubt ends in a refusal.
 */
#include "app_storage/webdav/redirect_policy.hpp"

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "base/ascii.hpp"

namespace app_common::webdav {

namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

std::optional<std::string> part(CURLU* u, CURLUPart which, unsigned flags) {
  char* text = nullptr;
  if (curl_url_get(u, which, &text, flags) != CURLUE_OK) return std::nullopt;
  std::string out(text);
  // The text was allocated by libcurl and must go back through its own free function.
  curl_free(text);
  return out;
}

struct Origin {
  std::string scheme, host, port;
  bool has_user = false;
  // has_user stays out of the comparison: a first URL with a user name still matches a target
  // without one.
  bool operator==(const Origin& o) const { return scheme == o.scheme && host == o.host && port == o.port; }
};

std::optional<Origin> origin(std::string_view text) {
  Url u(curl_url());
  if (!u || curl_url_set(u.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto scheme = part(u.get(), CURLUPART_SCHEME, 0);
  auto host = part(u.get(), CURLUPART_HOST, 0);
  // The flag fills in a missing port, so an https URL without one gives 443 and equals the same
  // URL with 443 written out.
  auto port = part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  Origin o{base::ascii::lowered(*scheme), base::ascii::lowered(*host), *port};
  o.has_user = part(u.get(), CURLUPART_USER, 0).has_value() || part(u.get(), CURLUPART_PASSWORD, 0).has_value();
  return o;
}

}  // namespace

bool same_origin(std::string_view a, std::string_view b) {
  const auto oa = origin(a);
  const auto ob = origin(b);
  return oa && ob && *oa == *ob;
}

bool follow_redirect(std::span<const std::string> visited, std::string_view target) {
  // `visited` includes the first URL, so five entries mean four redirects already followed.
  if (visited.empty() || visited.size() >= 5) return false;
  const auto first = origin(visited.front());
  const auto next = origin(target);
  return first && next && !next->has_user && *first == *next;
}

}  // namespace app_common::webdav
