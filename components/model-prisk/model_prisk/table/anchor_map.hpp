#pragma once
// AnchorMap: the anchor of every cell of a sound table, worked out in one pass over its regions.
// For a sound table it gives what Table::anchor_of gives, without rescanning the grid for every
// position: edits that ask for the anchors of a whole row, column or rectangle of a large merged
// region would otherwise take time in the square of its area.
#include <cstddef>
#include <vector>

#include "model_prisk/table/cell_pos.hpp"

namespace model_prisk::table {

struct Table;

class AnchorMap {
 public:
  // `table` must be sound (Table::validate gives nothing); the map describes it as it is now.
  explicit AnchorMap(const Table& table);

  CellPos at(std::size_t row, std::size_t col) const { return anchors_[row * cols_ + col]; }

 private:
  std::size_t cols_ = 0;
  std::vector<CellPos> anchors_;
};

}  // namespace model_prisk::table
