/*
 * Turns command-line arguments into paths of files that exist. paths_from_args offers each
 * argument to file_url_path first; what that refuses is taken literally as a path, joined to the
 * working directory when relative, and kept only if it names a regular file. Neither function
 * keeps state between calls.
 */
#include "app_session/launch/args.hpp"

#include <system_error>

#include "base/ascii.hpp"
#include "base/utf8.hpp"

namespace app_common::launch {

namespace {

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<std::filesystem::path> file_url_path(std::string_view text) {
  if (text.size() <= 6 || !(text.starts_with("file://") || text.starts_with("FILE://"))) return std::nullopt;
  std::string_view rest = text.substr(7);
  if (rest.empty()) return std::nullopt;
  if (rest.starts_with("localhost")) {
    rest.remove_prefix(9);
    if (rest.empty()) return std::nullopt;
  }
  if (!rest.starts_with('/')) return std::nullopt;

  std::string decoded;
  decoded.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      decoded += rest[i];
      continue;
    }
    // An escape needs two hex digits within the text, so a trailing "%4" refuses the whole URL,
    // while "%41" gives 4 * 16 + 1 = 65, "A".
    const auto hi = i + 1 < rest.size() ? base::ascii::hex_value(rest[i + 1]) : std::nullopt;
    const auto lo = i + 2 < rest.size() ? base::ascii::hex_value(rest[i + 2]) : std::nullopt;
    if (!hi || !lo) return std::nullopt;
    decoded += static_cast<char>(*hi * 16 + *lo);
    i += 2;
  }
  // Checked after decoding, because escapes can form bytes that the raw text did not show.
  if (!base::utf8::is_valid(decoded)) return std::nullopt;
  if (decoded.size() > 2 && is_ascii_letter(decoded[1]) && decoded[2] == ':') decoded.erase(0, 1);
  return std::filesystem::path(std::move(decoded));
}

std::vector<std::filesystem::path> paths_from_args(std::span<const std::string> args,
                                                   const std::filesystem::path& working_dir) {
  std::vector<std::filesystem::path> out;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.empty() || arg.front() == '-') continue;
    std::filesystem::path path = file_url_path(arg).value_or(std::filesystem::path(arg));
    if (path.is_relative()) path = working_dir / path;
    // With an error code, a path that cannot be examined counts as no regular file instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) out.push_back(std::move(path));
  }
  return out;
}

}  // namespace app_common::launch
