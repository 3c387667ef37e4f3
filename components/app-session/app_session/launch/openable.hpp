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
// Every kind of presentation file the open dialog opens: presentations, templates and show files,
// with or without macros. A template, a macro-enabled deck or a show file opens as a presentation
// (with a warning where something is not kept), so files of these kinds that come from the command
// line, a drop or a second start open as they do from the dialog.
inline constexpr std::array<std::string_view, 6> presentation_extensions{"pptx", "pptm", "potx",
                                                                         "potm", "ppsx", "ppsm"};

bool openable(const std::filesystem::path& path, std::span<const std::string_view> extensions);

}  // namespace app_common::launch
