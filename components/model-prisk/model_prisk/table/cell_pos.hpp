#pragma once
// CellPos: a zero-based grid position of a table, row first. Messages name a cell as "row,col".
#include <cstddef>
#include <string>

namespace model_prisk::table {

struct CellPos {
  std::size_t row = 0;
  std::size_t col = 0;

  // "2,0": the row and the column joined by a comma without a space.
  std::string text() const { return std::to_string(row) + "," + std::to_string(col); }

  bool operator==(const CellPos&) const = default;
};

}  // namespace model_prisk::table
