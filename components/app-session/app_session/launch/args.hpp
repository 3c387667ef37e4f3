#pragma once
// Files named on a command line: launch arguments and "file://" URLs turned into paths.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app_common::launch {

// The paths of existing regular files (links followed) among `args`, in argument order. The first
// argument is the program's name; empty arguments and options (a leading "-") are skipped; a file
// URL stands for its path; relative paths are taken from `working_dir`. Missing files and folders
// are dropped silently, duplicates kept. An argument that is not UTF-8 is used as the operating
// system's bytes, which is the file it was given.
std::vector<std::filesystem::path> paths_from_args(std::span<const std::string> args,
                                                   const std::filesystem::path& working_dir);

// The local path a "file://" (or "FILE://") URL names: an empty host or "localhost", then an absolute
// path whose percent escapes are decoded; a drive letter ("/C:/Deck.pptx") loses its leading "/".
// None for another host, a bad escape, or a decoded path that is not UTF-8.
std::optional<std::filesystem::path> file_url_path(std::string_view text);

}  // namespace app_common::launch
