// Rescaling the whole grid to a new frame size.
#include <vector>

#include "model_prisk/table/sizes.hpp"
#include "model_prisk/table/table.hpp"

namespace model_prisk::table {

// Widths and heights are rescaled independently, each through a plain list of lengths that is
// written back by index. Widths 100 and 300 scaled to 200 become 50 and 150; an empty list stays
// empty.
void Table::scale_to(Emu width, Emu height) {
  std::vector<Emu> widths;
  widths.reserve(cols.size());
  for (const ColSpec& c : cols) widths.push_back(c.width);
  scale_sizes(widths, width);
  for (std::size_t i = 0; i < cols.size(); ++i) cols[i].width = widths[i];

  std::vector<Emu> heights;
  heights.reserve(rows.size());
  for (const RowSpec& r : rows) heights.push_back(r.height);
  scale_sizes(heights, height);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].height = heights[i];
}

}  // namespace model_prisk::table
