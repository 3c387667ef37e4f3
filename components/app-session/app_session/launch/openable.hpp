#pragma once
// Which files the application opens: by the extension of the last path component, compared ASCII
// case-insensitively. A name without a ".", or whose only "." is its first character (".pptx"),
// has no extension; so do "." and "..".
#include <array>
#include <filesystem>
#include <span>
#include <string_view>

namespace app_common::launch {

inline constexpr std::array<std::string_view, 1> pptx_extensions{"pptx"};

bool openable(const std::filesystem::path& path, std::span<const std::string_view> extensions);

}  // namespace app_common::launch
