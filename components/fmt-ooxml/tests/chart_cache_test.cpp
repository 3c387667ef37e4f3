// Point caches and series texts of chart parts, and the bound on the values one read may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_fixture.hpp"
#include "fmt_ooxml/chart/cache.hpp"
#include "fmt_ooxml/chart/series_text.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_ooxml::chart;
using chart_fixture::el;
using core_model::chart::Blank;
using core_model::chart::ChartValue;
using core_model::chart::TextSource;

// The context is fresh on each call, so no case eats into another's budget. The check on `dropped`
// means a cache passed here must read without loss.
std::vector<ChartValue> values_of(const char* cache, Numeric numeric) {
  ChartReadContext ctx;
  auto values = cache_values(el(cache), numeric, ctx);
  EXPECT_TRUE(ctx.dropped.empty()) << cache;
  return values;
}

TEST(ChartCache, Values) {
  const ChartValue blank{Blank{}};
  // The count of 5 sets the length, and indexes without a point stay blank. Index 3 is given twice
  // and the later point wins; its "x" is not a number, so it stays text even with `Numeric::Yes`.
  EXPECT_EQ(values_of("c:numCache/(c:ptCount{val=5},c:pt{idx=0}/c:v\"1\",c:pt{idx=3}/c:v\" 2.5 \","
                      "c:pt{idx=3}/c:v\"x\")",
                      Numeric::Yes),
            (std::vector<ChartValue>{1.0, blank, blank, std::string("x"), blank}));
  // With `Numeric::No` the "7" stays text. A point that has no c:v is an empty string, not a
  // blank.
  EXPECT_EQ(values_of("c:strCache/(c:ptCount{val=2},c:pt{idx=0}/c:v\"7\",c:pt{idx=1})", Numeric::No),
            (std::vector<ChartValue>{std::string("7"), std::string()}));
  // Unreadable indexes are passed over; "+7" is 7.
  auto passed = values_of(
      "c:numCache/(c:pt{idx=-1}/c:v\"1\",c:pt{idx=}/c:v\"1\",c:pt{idx=+}/c:v\"1\","
      "c:pt{idx=2a}/c:v\"1\",c:pt{idx=\" 1\"}/c:v\"1\",c:pt{idx=+7}/c:v\"9\")",
      Numeric::Yes);
  // With no c:ptCount the length comes from the highest readable index, 7 + 1 = 8. This is an
  // ASSERT because the next line indexes the vector.
  ASSERT_EQ(passed.size(), 8u);
  EXPECT_EQ(passed[7], ChartValue{9.0});
  // Seven blanks show that "2a" and " 1" were not read as 2 and 1, and that no unreadable index
  // fell back to 0.
  EXPECT_EQ(std::ranges::count(passed, blank), 7);
}

// A cache cut to 2^20 values says so: the points past it are lost.
TEST(ChartCache, LengthIsCapped) {
  struct Case {
    const char* cache;
    std::size_t size;
    std::size_t blanks;
    bool cut;
  };
  // The length is the larger of the count and the last index plus one, then capped: max(2, 4 + 1)
  // = 5 with one point leaves 4 blanks. Exactly 2^20 is not a cut. The point at 2000000 lies past
  // the cap, so every value kept is blank. A negative count acts as no count.
  const Case cases[] = {
      {"c:numCache/(c:ptCount{val=2},c:pt{idx=4}/c:v\"1\")", 5, 4, false},
      {"c:numCache/c:ptCount{val=1048576}", 1048576, 1048576, false},
      {"c:numCache/c:ptCount{val=5000000}", 1048576, 1048576, true},
      {"c:numCache/(c:ptCount{val=3},c:pt{idx=2000000}/c:v\"1\")", 1048576, 1048576, true},
      {"c:numCache/c:ptCount{val=18446744073709551615}", 1048576, 1048576, true},
      {"c:numCache/c:ptCount{val=-3}", 0, 0, false},
  };
  for (const Case& c : cases) {
    ChartReadContext ctx;
    auto values = cache_values(el(c.cache), Numeric::Yes, ctx);
    EXPECT_EQ(values.size(), c.size) << c.cache;
    EXPECT_EQ(std::ranges::count(values, ChartValue{Blank{}}), static_cast<long>(c.blanks)) << c.cache;
    EXPECT_EQ(ctx.dropped.contains("chart data beyond the size limit"), c.cut) << c.cache;
  }
}

TEST(ChartCache, PartBudgetBoundsAllCachesTogether) {
  // Five caches of 2^20 blanks each ask for more than one part may hold.
  auto cache = el("c:numCache/(c:ptCount{val=1048576},c:pt{idx=1048575}/c:v\"4\")");
  // The five reads share this context, so each takes its values from what the earlier ones left:
  // four times 2^20 use up the budget and the fifth gets nothing.
  ChartReadContext ctx;
  std::vector<std::size_t> sizes;
  for (int i = 0; i < 5; ++i) sizes.push_back(cache_values(cache, Numeric::Yes, ctx).size());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1048576, 1048576, 1048576, 1048576, 0}));
  EXPECT_EQ(ctx.dropped, (std::set<std::string, std::less<>>{"chart data beyond the size limit"}));

  // A caller's smaller budget cuts a cache short: only the points inside it are kept.
  ChartReadContext small;
  // Of five values three fit: index 1 is kept, index 4 is lost, and the budget ends at 3 - 3 = 0.
  small.values_left = 3;
  auto cut =
      cache_values(el("c:numCache/(c:ptCount{val=5},c:pt{idx=1}/c:v\"1\",c:pt{idx=4}/c:v\"2\")"), Numeric::Yes, small);
  EXPECT_EQ(cut, (std::vector<ChartValue>{Blank{}, 1.0, Blank{}}));
  EXPECT_EQ(small.values_left, 0u);
  EXPECT_TRUE(small.dropped.contains("chart data beyond the size limit"));
}

TEST(ChartCache, SeriesText) {
  struct Case {
    const char* tx;
    std::optional<TextSource> expected;
  };
  const Case cases[] = {
      {"c:tx/c:strRef/(c:f\" Sheet1!$B$1 \",c:strCache/(c:ptCount{val=2},c:pt{idx=1}/c:v\"A\",c:pt{idx=0}/c:v\"B\"))",
       TextSource{TextSource::Ref{"Sheet1!$B$1", "A B"}}},
      {"c:tx/c:strRef/c:f\"Sheet1!$B$1\"", TextSource{TextSource::Ref{"Sheet1!$B$1", std::nullopt}}},
      {"c:tx/(c:strRef/c:strCache,c:v\"x\")", std::nullopt},
      {"c:tx/c:v\" North \"", TextSource{TextSource::Literal{" North "}}},
      {"c:tx/c:rich/(a:p/a:r/a:t\"A\",a:p/a:r/a:t\"B\")", TextSource{TextSource::Literal{"A\nB"}}},
      {"c:tx", std::nullopt},
  };
  // Cached points are joined by a space in file order, not by index: index 1 "A" stands before
  // index 0 "B" and gives "A B". The formula is trimmed, a literal is not. A c:strRef without c:f
  // gives no text, even with a c:v beside it.
  for (const Case& c : cases) EXPECT_EQ(read_series_text(el(c.tx)), c.expected) << c.tx;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
