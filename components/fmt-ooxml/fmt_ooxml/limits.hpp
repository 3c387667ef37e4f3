#pragma once
// What opening a package accepts, so that a small file cannot make it allocate without bound: a
// ZIP bomb is refused as soon as inflating crosses a limit, never after.
#include <cstdint>

namespace fmt_ooxml::package {

struct Limits {
  std::uint64_t max_total_size = std::uint64_t{2} << 30;    // all entries inflated together
  std::uint64_t max_entry_size = std::uint64_t{512} << 20;  // one entry inflated
  std::uint64_t max_entries = 65536;                        // entries in the central directory
  std::uint64_t max_ratio = 200;                            // inflated : compressed, for an entry ...
  std::uint64_t ratio_from_size = std::uint64_t{4} << 20;   // ... once it inflates past this size
  // The whole package against the archive's size: real decks inflate to at most a few times their
  // file (their pictures and media are stored compressed as they are), while a bomb of many
  // entries, each within the entry ratio, inflates a hundred times and more.
  std::uint64_t max_package_ratio = 10;                              // all entries inflated : archive ...
  std::uint64_t package_ratio_from_size = std::uint64_t{128} << 20;  // ... once they inflate past this
};

}  // namespace fmt_ooxml::package
