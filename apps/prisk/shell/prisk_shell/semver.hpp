#pragma once
// A semantic version "MAJOR.MINOR.PATCH" with optional "-pre-release" and "+build" parts; the three
// numbers are decimal without leading zeros.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace app_prisk_lib {

struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre_release, build;
  bool operator==(const SemVer&) const = default;
  std::string to_string() const;
};

std::expected<SemVer, std::string> parse_semver(std::string_view text);

}  // namespace app_prisk_lib
