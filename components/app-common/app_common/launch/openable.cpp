#include "app_common/launch/openable.hpp"

#include <optional>
#include <string>

#include "base/utf8.hpp"

namespace app_common::launch {

namespace {

std::optional<std::string_view> extension_of(std::string_view p) {
  while (p.size() > 1 && p.ends_with('/')) p.remove_suffix(1);
  const std::size_t slash = p.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return name.substr(dot + 1);
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

}  // namespace

bool openable(const std::filesystem::path& path, std::span<const std::string_view> extensions) {
  const auto ext = extension_of(path.native());
  if (!ext || !base::utf8::is_valid(*ext)) return false;
  for (std::string_view e : extensions)
    if (ascii_iequal(*ext, e)) return true;
  return false;
}

}  // namespace app_common::launch
