#pragma once
// Path equality without the file system: two paths are equal when their components are, so repeated
// separators, a trailing separator and "." components after the first one do not count, while ".."
// components do ("/a//b/./" equals "/a/b"; "/a/../b" does not equal "/b").
#include <filesystem>

namespace app_common::launch {

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace app_common::launch
