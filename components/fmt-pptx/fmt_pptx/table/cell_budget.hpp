#pragma once
// How many table cells one read may still build. A short row is filled up with default cells, so a
// few kilobytes of XML could otherwise demand a table of 10^8 cells; each table is also held to the
// editor's own limit of rows and columns. A cell costs some 600 bytes, so the whole read may build
// about one table at that limit, some 650 MB.
#include <cstddef>
#include <cstdint>

namespace fmt_pptx::table {

inline constexpr std::size_t kMaxRows = 1000;
inline constexpr std::size_t kMaxCols = 1000;

struct CellBudget {
  std::uint64_t left = std::uint64_t{1} << 20;  // cells over all tables of the read
};

}  // namespace fmt_pptx::table
