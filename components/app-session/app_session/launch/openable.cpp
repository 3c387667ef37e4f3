/*
 * Decides from a path's text alone whether its extension is in a given list, without touching the
 * file system.
 */
#include "app_session/launch/openable.hpp"

#include <optional>
#include <string>

#include "base/ascii.hpp"
#include "base/utf8.hpp"

namespace app_common::launch {

namespace {

// Trailing slashes go first, so "/a/Deck.PPTX/" yields "PPTX"; "a." yields an empty extension, not
// none. The result is a view into the argument's characters and must not outlive them.
std::optional<std::string_view> extension_of(std::string_view p) {
  while (p.size() > 1 && p.ends_with('/')) p.remove_suffix(1);
  const std::size_t slash = p.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return name.substr(dot + 1);
}

}  // namespace

bool openable(const std::filesystem::path& path, std::span<const std::string_view> extensions) {
  const auto ext = extension_of(path.native());
  if (!ext || !base::utf8::is_valid(*ext)) return false;
  for (std::string_view e : extensions)
    if (base::ascii::equal_folded(*ext, e)) return true;
  return false;
}

}  // namespace app_common::launch
