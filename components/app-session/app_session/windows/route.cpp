/*
 * Gives each file one target, trying in turn the window that already shows it, the preferred empty
 * window and a new window. Files are compared through same_file throughout, so a link and its
 * target count as one file.
 */
#include "app_session/windows/route.hpp"

#include <algorithm>
#include <system_error>

#include "app_session/launch/path_equal.hpp"

namespace app_common::windows {

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Comparing the paths as given comes first, so equal paths match even when the file is missing
  // and canonical would fail.
  if (launch::same_path(a, b)) return true;
  std::error_code ea, eb;
  const auto ca = std::filesystem::canonical(a, ea);
  const auto cb = std::filesystem::canonical(b, eb);
  return !ea && !eb && launch::same_path(ca, cb);
}

std::vector<std::pair<std::filesystem::path, Target>> route(std::span<const std::filesystem::path> paths,
                                                            std::span<const WindowDoc> windows,
                                                            std::optional<std::string_view> preferred) {
  std::optional<std::string> usable;
  if (preferred) {
    const auto w =
        std::find_if(windows.begin(), windows.end(), [&](const WindowDoc& d) { return d.label == *preferred; });
    if (w != windows.end() && w->empty && !w->path) usable = w->label;
  }
  std::vector<std::pair<std::filesystem::path, Target>> out;
  for (const auto& path : paths) {
    if (std::any_of(out.begin(), out.end(), [&](const auto& r) { return same_file(r.first, path); })) continue;
    const auto shown = std::find_if(windows.begin(), windows.end(),
                                    [&](const WindowDoc& d) { return d.path && same_file(*d.path, path); });
    if (shown != windows.end()) {
      out.emplace_back(path, Focus{shown->label});
    } else if (usable) {
      out.emplace_back(path, Window{std::move(*usable)});
      // A moved-from optional still holds a value; without the reset the next file would be sent
      // to this window too.
      usable.reset();
    } else {
      out.emplace_back(path, New{});
    }
  }
  return out;
}

}  // namespace app_common::windows
