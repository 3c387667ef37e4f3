/*
 * Checks how table sizes are split and scaled in whole numbers without losing the exact total. The
 * free functions are tried on plain lists, extreme 64-bit values included, and then a table is
 * scaled through its own method, which must apply the same rules to columns and rows and leave the
 * cells alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "model_prisk/table/sizes.hpp"
#include "table_grid.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::table::scale_sizes;
using model_prisk::table::split_evenly;
using Sizes = std::vector<std::int64_t>;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(SplitEvenly, LargerPartsFirstAndAlwaysTheTotal) {
  struct Case {
    std::int64_t total;
    std::size_t n;
    Sizes parts;
  };
  // The remainder goes out one unit at a time from the front: 10 into 4 is 2 each with 2 left
  // over, so 3, 3, 2, 2. Zero parts give an empty list, not a division by zero.
  const std::vector<Case> cases = {
      {10, 4, {3, 3, 2, 2}},
      {1000, 3, {334, 333, 333}},
      {-10, 3, {-3, -3, -4}},
      {0, 2, {0, 0}},
      {2, 3, {1, 1, 0}},
      {kMax, 2, {kMax / 2 + 1, kMax / 2}},
      {kMin, 3, {-3074457345618258602, -3074457345618258603, -3074457345618258603}},
      {5, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_evenly(c.total, c.n), c.parts) << c.total << " into " << c.n;
}

TEST(ScaleSizes, ProportionalWithTheRestInTheLast) {
  struct Case {
    Sizes sizes;
    std::int64_t total;
    Sizes scaled;
  };
  // Entries but the last are rounded, halves up, and the last takes the rest: 100 of 600 scaled to
  // 1000 is 166.67, so 167, then 333, then 1000 - 500 = 500. Sizes that sum to zero, such as 5 and
  // -5, fall back to an even split, and a negative total gives 0.
  const std::vector<Case> cases = {
      {{100, 200, 300}, 1000, {167, 333, 500}},
      {{1, 1, 1, 1}, 10, {3, 3, 3, 1}},
      {{1, 1, 1}, 2, {1, 1, 0}},
      {{0, 0, 0}, 10, {4, 3, 3}},
      {{5, -5}, 7, {4, 3}},
      {{}, 10, {}},
      {{42}, -7, {0}},
      {{kMax, kMax}, 10, {5, 5}},
      {{1, 1}, kMax, {4611686018427387904, 4611686018427387903}},
      // The other entries saturate and their running sum lies outside the EMU range.
      {{-kMax, kMax, 1}, kMax, {kMin, kMax, kMax}},
  };
  for (const auto& c : cases) {
    // Scaling works in place, so a copy keeps the case's input intact for the failure message.
    Sizes s = c.sizes;
    scale_sizes(s, c.total);
    EXPECT_EQ(s, c.scaled) << c.sizes.size() << " sizes to " << c.total;
  }
}

TEST(TableScaleTo, RescalesBothListsAndNotTheCells) {
  auto t = table_test::grid({"a:1x2 - b"});
  t.cols = {{100}, {200}, {300}};
  // One row of height 0 has no proportion to keep, so it receives the whole 10.
  t.rows = {{0}};
  const auto cells = t.cells;
  t.scale_to(1000, 10);
  EXPECT_EQ(t.cols, (std::vector<model_prisk::table::ColSpec>{{167}, {333}, {500}}));
  EXPECT_EQ(t.rows, (std::vector<model_prisk::table::RowSpec>{{10}}));
  EXPECT_EQ(t.cells, cells);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
