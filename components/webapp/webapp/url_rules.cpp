#include "webapp/url_rules.hpp"

#include <algorithm>

namespace webapp {

namespace {
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool istarts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}
}  // namespace

bool is_app_origin(std::string_view uri, std::string_view scheme, std::string_view host) {
  if (!istarts_with(uri, scheme)) return false;
  uri.remove_prefix(scheme.size());
  if (!uri.starts_with("://")) return false;
  uri.remove_prefix(3);
  std::size_t end = uri.find_first_of("/?#");
  return iequals(uri.substr(0, end), host);
}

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
