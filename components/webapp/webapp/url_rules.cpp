#include "webapp/url_rules.hpp"

#include <algorithm>

#include "base/ascii.hpp"

namespace webapp {

namespace {
bool istarts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && base::ascii::equal_folded(text.substr(0, prefix.size()), prefix);
}
}  // namespace

bool is_app_origin(std::string_view uri, std::string_view scheme, std::string_view host) {
  if (!istarts_with(uri, scheme)) return false;
  uri.remove_prefix(scheme.size());
  if (!uri.starts_with("://")) return false;
  uri.remove_prefix(3);
  std::size_t end = uri.find_first_of("/?#");
  return base::ascii::equal_folded(uri.substr(0, end), host);
}

bool is_inline_frame_document(std::string_view uri) { return uri == "about:srcdoc"; }

bool is_external_link(std::string_view uri) {
  return istarts_with(uri, "http://") || istarts_with(uri, "https://") || istarts_with(uri, "mailto:");
}

bool is_valid_label(std::string_view label) {
  return !label.empty() && std::all_of(label.begin(), label.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
           c == ':' || c == '_';
  });
}

}  // namespace webapp
