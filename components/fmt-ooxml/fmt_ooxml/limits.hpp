#pragma once
// What opening a package accepts, so that a small file cannot make it allocate without bound: a
// ZIP bomb is refused as soon as inflating crosses a limit, never after. The budgets are absolute,
// by kind of entry, and bound what the package holds; how far the entries inflate against the
// archive does not count (real decks' XML inflates 10 to 20 times, more than a bomb of many
// entries needs), past the entry ratio below.
#include <cstdint>

namespace fmt_ooxml::package {

struct Limits {
  std::uint64_t max_total_size = std::uint64_t{2} << 30;    // all entries inflated together
  std::uint64_t max_entry_size = std::uint64_t{512} << 20;  // one entry inflated
  std::uint64_t max_entries = 65536;                        // entries in the central directory
  std::uint64_t max_ratio = 200;                            // inflated : compressed, for an entry ...
  std::uint64_t ratio_from_size = std::uint64_t{4} << 20;   // ... once it inflates past this size
  // The XML parts and relationships (entries named *.xml, *.rels, *.vml) together: a reader parses
  // them into trees and the model, which hold several times their size. A deck of 5,000 slides
  // of 80 paragraphs each stays within it.
  std::uint64_t max_markup_size = std::uint64_t{256} << 20;
  // Every other entry (pictures, media, embedded files) together, at most this plus the archive's
  // size: they are stored compressed as they are, so a real deck's are about as large as its file,
  // more by what its bitmaps, sounds and drawings inflate.
  std::uint64_t binary_size_floor = std::uint64_t{384} << 20;
};

}  // namespace fmt_ooxml::package
