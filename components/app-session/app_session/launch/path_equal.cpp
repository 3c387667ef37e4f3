/*
 * Compares paths by splitting both into components and matching the lists in order,
 * case-sensitively.
 */
#include "app_session/launch/path_equal.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace app_common::launch {

namespace {

std::vector<std::string_view> components(std::string_view p) {
  std::vector<std::string_view> out;
  // The root is its own component, which keeps "/a" apart from "a".
  if (p.starts_with('/')) out.push_back("/");
  std::size_t i = 0;
  while (i < p.size()) {
    const std::size_t end = std::min(p.find('/', i), p.size());
    const std::string_view part = p.substr(i, end - i);
    // A leading "." stays, so "./a" differs from "a", but "/./a" equals "/a".
    if (!part.empty() && (part != "." || out.empty())) out.push_back(part);
    i = end + 1;
  }
  return out;
}

}  // namespace

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  return components(a.native()) == components(b.native());
}

}  // namespace app_common::launch
