#pragma once
// Where files to be opened go: into an empty window, to the window that already shows the file, or
// into a new window.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace app_common::windows {

struct Window {  // open the file in this window, which is empty
  std::string label;
  bool operator==(const Window&) const = default;
};
struct Focus {  // the file is open in this window already: bring it to the front
  std::string label;
  bool operator==(const Focus&) const = default;
};
struct New {  // open the file in a new window
  bool operator==(const New&) const = default;
};
using Target = std::variant<Window, Focus, New>;

// What routing knows of one document window.
struct WindowDoc {
  std::string label;
  std::optional<std::filesystem::path> path;  // the file it shows or is about to open
  bool empty = false;                         // an untouched new presentation, nothing on its way in
};

// True when both paths name one file: equal as paths, or equal once both are resolved (links
// followed, which needs both to exist).
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

// The target of each path, in input order; a path naming the same file as an earlier one is
// dropped. `windows` is in focus order, least recently focused first; the first window showing a
// file wins. The preferred window takes one file, and only while it is empty and expects none.
std::vector<std::pair<std::filesystem::path, Target>> route(std::span<const std::filesystem::path> paths,
                                                            std::span<const WindowDoc> windows,
                                                            std::optional<std::string_view> preferred);

}  // namespace app_common::windows
