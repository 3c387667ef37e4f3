#include "model_prisk/chart/sheet_ref.hpp"

#include <algorithm>

namespace model_prisk::chart {

std::string col_letters(std::size_t col) {
  // Bijective base 26: after the last letter, one is taken off so that "Z" is followed by "AA".
  std::string out;
  for (;;) {
    out.push_back(static_cast<char>('A' + col % 26));
    if (col < 26) break;
    col = col / 26 - 1;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::string sheet_ref(std::size_t col, std::size_t first_row, std::size_t last_row) {
  const std::string letters = col_letters(col);
  std::string out = "Sheet1!$" + letters + "$" + std::to_string(first_row);
  if (first_row != last_row) out += ":$" + letters + "$" + std::to_string(last_row);
  return out;
}

}  // namespace model_prisk::chart
