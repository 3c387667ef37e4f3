/*
 * Checks how zero-based column numbers and one-based rows become absolute references into Sheet1.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model_prisk/chart/sheet_ref.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::chart::col_letters;
using model_prisk::chart::sheet_ref;

TEST(ChartShapeSheetRef, ColumnLetters) {
  // Letters have no zero digit, so Z (25) is followed by AA (26). One and two letters cover 26 +
  // 676 = 702 columns, which makes 701 ZZ and 702 AAA.
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {0, "A"},   {1, "B"},    {25, "Z"},   {26, "AA"},   {27, "AB"},     {51, "AZ"},
      {52, "BA"}, {255, "IV"}, {701, "ZZ"}, {702, "AAA"}, {18277, "ZZZ"}, {18278, "AAAA"},
  };
  for (const auto& [col, letters] : cases) EXPECT_EQ(col_letters(col), letters) << col;
}

TEST(ChartShapeSheetRef, CellsAndColumnRanges) {
  struct Case {
    std::size_t col, first, last;
    std::string ref;
  };
  // Equal rows give a single cell, and reversed rows are written as passed, without sorting.
  const std::vector<Case> cases = {
      {1, 1, 1, "Sheet1!$B$1"},      {0, 2, 5, "Sheet1!$A$2:$A$5"},
      {27, 2, 2, "Sheet1!$AB$2"},    {255, 2, 4097, "Sheet1!$IV$2:$IV$4097"},
      {2, 5, 2, "Sheet1!$C$5:$C$2"},
  };
  for (const auto& c : cases) EXPECT_EQ(sheet_ref(c.col, c.first, c.last), c.ref) << c.ref;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
