/*
 * Looks a header up by name and lets the first match decide: a later duplicate is not tried, even
 * when the first value is refused for its bytes.
 */
#include "app_storage/webdav/header.hpp"

namespace app_common::webdav {

std::optional<std::string> header(const Headers& headers, std::string_view name) {
  if (!is_token(name)) return std::nullopt;
  for (const auto& h : headers) {
    if (!equal_ignoring_case(h.name, name)) continue;
    for (char ch : h.value) {
      const auto c = static_cast<unsigned char>(ch);
      if (c != '\t' && (c < 32 || c > 126)) return std::nullopt;
    }
    return h.value;
  }
  return std::nullopt;
}

}  // namespace app_common::webdav
