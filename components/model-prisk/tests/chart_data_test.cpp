/*
 * Pins the JSON form of a chart's data table, and the rules that check, trim and pad it. Expected
 * texts are compared character by character, so key order and number spelling are part of the
 * contract. Reading takes ragged tables as they stand. Validation then answers with the message of
 * the first broken rule, or nullopt, while normalisation edits the table in place so that columns
 * match the categories. The two sample tables must already satisfy both steps.
 */
#include "model_prisk/chart/chart_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::chart::ChartData;
using model_prisk::chart::ChartSeriesData;
using prisk_test::expect_reads;
using prisk_test::rewritten;

constexpr double kInf = std::numeric_limits<double>::infinity();
// const rather than constexpr, since std::nan cannot be used in a constant expression before
// C++23.
const double kNaN = std::nan("");

// Absence has two spellings: an empty cell is written as null to hold its position in the column,
// while a missing format drops the whole formatCode key. Whole numbers keep a decimal point, so
// 1.0 is written as 1.0.
TEST(ChartDataJson, WritesEveryListAndLeavesOutAMissingFormat) {
  struct Case {
    ChartData table;
    std::string json;
  };
  const std::vector<Case> cases = {
      {{}, R"({"categories":[],"series":[]})"},
      {{{"0.7", "1.8", "2.6"}, {{"Y-Values", {2.7, 3.2, 0.8}, std::nullopt}}},
       R"({"categories":["0.7","1.8","2.6"],"series":[{"name":"Y-Values","values":[2.7,3.2,0.8]}]})"},
      {{{"a", "b"}, {{"S", {std::nullopt, 1.0}, "0.0%"}, {"T", {}, std::nullopt}}},
       R"({"categories":["a","b"],"series":[{"name":"S","values":[null,1.0],"formatCode":"0.0%"},)"
       R"({"name":"T","values":[]}]})"},
      // Non-finite numbers have no JSON form: they go out as empty cells.
      {{{"a", "b", "c"}, {{"S", {kInf, -kInf, kNaN}, std::nullopt}}},
       R"({"categories":["a","b","c"],"series":[{"name":"S","values":[null,null,null]}]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(json::to_text(c.table), c.json);
}

// Keys may come in any order, unknown ones are skipped, and the array form takes name, values and
// format by position with the format optional. 1e999 overflows a double and fails the read instead
// of turning into infinity; 1e300 still fits.
TEST(ChartDataJson, ReadsObjectsAndArrays) {
  const ChartSeriesData bare{"S", {}, std::nullopt};
  expect_reads<ChartSeriesData>({
      {R"({"name":"S","values":[]})", bare},
      {R"({"values":[],"name":"S","extra":{"a":[1]}})", bare},
      {R"({"name":"S","values":[],"formatCode":null})", bare},
      {R"({"name":"S","values":[1,null,-0.5,1e300],"formatCode":"General"})",
       ChartSeriesData{"S", {1.0, std::nullopt, -0.5, 1e300}, "General"}},
      {R"(["S",[]])", bare},
      {R"(["S",[2],"0"])", ChartSeriesData{"S", {2.0}, "0"}},
      {R"({"name":"S","values":["1"]})", std::nullopt},
      {R"({"name":"S","values":[1e999]})", std::nullopt},
      {R"({"name":5,"values":[]})", std::nullopt},
      {R"({"name":"S","values":null})", std::nullopt},
  });
  // The array form nests, so a table and its series can both be positional. Categories have to be
  // strings: the number 1 is refused, not converted.
  expect_reads<ChartData>({
      {R"({"categories":[],"series":[]})", ChartData{}},
      {R"([["x"],[["S",[1]]]])", ChartData{{"x"}, {{"S", {1.0}, std::nullopt}}}},
      // Ragged tables read as they are; normalisation comes later.
      {R"({"series":[{"name":"S","values":[1,2,3]}],"categories":["x"]})",
       ChartData{{"x"}, {{"S", {1.0, 2.0, 3.0}, std::nullopt}}}},
      {R"({"categories":[1],"series":[]})", std::nullopt},
  });
}

// One array with four elements appears twice because the message depends on the read path: the
// direct path stops at the surplus element, the buffered one knows the full length of 4.
TEST(ChartDataJson, ReadErrorsNameTheRecord) {
  prisk_test::expect_read_errors<ChartSeriesData>({
      {R"({"values":[]})", "missing field `name`"},
      {R"({"name":"S"})", "missing field `values`"},
      {R"({"name":"S","name":"T","values":[]})", "duplicate field `name`"},
      {R"(["S"])", "invalid length 1, expected struct ChartSeriesData with 3 elements"},
      {R"(["S",[],null,1])", "trailing characters", {prisk_test::Path::Direct}},
      {R"(["S",[],null,1])", "invalid length 4, expected 3 elements in sequence", {prisk_test::Path::Buffered}},
      {R"("S")", "invalid type: string \"S\", expected struct ChartSeriesData"},
  });
  // A fault inside a nested series comes out with the inner record's message, here the series'
  // missing name.
  prisk_test::expect_read_errors<ChartData>({
      {R"({"series":[]})", "missing field `categories`"},
      {R"({"categories":[]})", "missing field `series`"},
      {R"({"categories":[],"series":[],"series":[]})", "duplicate field `series`"},
      {R"(null)", "invalid type: null, expected struct ChartData"},
      {R"({"categories":[],"series":[{"values":[]}]})", "missing field `name`"},
  });
}

TEST(ChartDataJson, ValuesCompareAsNumbers) {
  const ChartSeriesData nan{"S", {kNaN}, std::nullopt};
  EXPECT_NE(nan, nan);
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((ChartSeriesData{"S", {0.0}, std::nullopt}), (ChartSeriesData{"S", {-0.0}, std::nullopt}));
  EXPECT_NE((ChartSeriesData{"S", {0.0}, std::nullopt}), (ChartSeriesData{"S", {std::nullopt}, std::nullopt}));
  EXPECT_NE((ChartSeriesData{"S", {}, std::nullopt}), (ChartSeriesData{"S", {}, ""}));
  EXPECT_NE((ChartData{{"a"}, {}}), (ChartData{{"a"}, {{"S", {}, std::nullopt}}}));
}

// Every series gets a single value whatever the category count, so these tables are usually
// ragged; validation accepts that.
ChartData table_of(std::size_t series, std::size_t categories) {
  ChartData t;
  t.categories.assign(categories, "c");
  t.series.assign(series, ChartSeriesData{"S", {1.0}, std::nullopt});
  return t;
}

// Builds one series per column over two fixed categories. Names repeat after three columns, and
// the second contains quotes so that a message naming it shows the escaping.
ChartData with_values(std::vector<std::vector<std::optional<double>>> columns) {
  ChartData t{{"a", "b"}, {}};
  const char* names[] = {"first", "say \"hi\"", "third"};
  for (std::size_t k = 0; k < columns.size(); ++k) t.series.push_back({names[k % 3], columns[k], std::nullopt});
  return t;
}

// The order of checks is series count, category count, then cell values. With 256 series and 4097
// categories both limits are broken, yet the series message is the one returned.
TEST(ChartDataValidate, FirstBrokenRuleWins) {
  struct Case {
    const char* what;
    ChartData table;
    std::optional<std::string> message;
  };
  const std::vector<Case> cases = {
      {"limits are inclusive", table_of(255, 4096), std::nullopt},
      {"empty table", ChartData{}, std::nullopt},
      {"too many series", table_of(256, 10), "more than 255 series"},
      {"series counted before categories", table_of(256, 4097), "more than 255 series"},
      {"too many categories", table_of(255, 4097), "more than 4096 categories"},
      {"categories before values",
       [] {
         // This table breaks two rules, 4097 categories and a NaN cell; the count must be reported
         // first.
         auto t = table_of(1, 4097);
         t.series[0].values = {kNaN};
         return t;
       }(),
       "more than 4096 categories"},
      {"empty cells pass", with_values({{std::nullopt, std::nullopt}, {}}), std::nullopt},
      {"huge but finite", with_values({{1.7976931348623157e308, -0.0}}), std::nullopt},
      {"first bad series, name quoted", with_values({{1.0, 2.0}, {kInf}, {kNaN}}),
       R"(series "say \"hi\"" has a value that is not finite)"},
      {"NaN", with_values({{std::nullopt, kNaN}}), R"(series "first" has a value that is not finite)"},
      {"negative infinity beyond the categories", with_values({{1.0, 2.0, 3.0, -kInf}}),
       R"(series "first" has a value that is not finite)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.table.validate(), c.message) << c.what;
  }
}

TEST(ChartDataValidate, QuotesControlCharactersInTheName) {
  ChartData t{{"a"}, {{"a\\b\tc\n\x01", {kInf}, std::nullopt}}};
  EXPECT_EQ(t.validate(), R"(series "a\\b\tc\n\u{1}" has a value that is not finite)");
}

// The category count decides the length: with three categories, two values gain an empty cell,
// four lose the last, and three stay as they are, inner gap included.
TEST(ChartDataNormalize, OneValuePerCategory) {
  ChartData t{{"a", "b", "c"},
              {{"short", {1.0, 2.0}, std::nullopt},
               {"long", {1.0, 2.0, 3.0, 4.0}, "0"},
               {"exact", {1.0, std::nullopt, 3.0}, std::nullopt}}};
  t.normalize();
  const ChartData expected{{"a", "b", "c"},
                           {{"short", {1.0, 2.0, std::nullopt}, std::nullopt},
                            {"long", {1.0, 2.0, 3.0}, "0"},
                            {"exact", {1.0, std::nullopt, 3.0}, std::nullopt}}};
  EXPECT_EQ(t, expected);

  // With no categories the target length is zero, so existing values are discarded but the series
  // themselves remain.
  ChartData none{{}, {{"S", {1.0, 2.0}, std::nullopt}, {"T", {}, std::nullopt}}};
  none.normalize();
  EXPECT_EQ(none, (ChartData{{}, {{"S", {}, std::nullopt}, {"T", {}, std::nullopt}}}));
}

TEST(ChartDataSample, TablesOfNewCharts) {
  EXPECT_EQ(json::to_text(ChartData::sample()),
            R"({"categories":["Category 1","Category 2","Category 3","Category 4"],"series":[)"
            R"({"name":"Series 1","values":[4.3,2.5,3.5,4.5]},)"
            R"({"name":"Series 2","values":[2.4,4.4,1.8,2.8]},)"
            R"({"name":"Series 3","values":[2.0,2.0,3.0,5.0]}]})");
  EXPECT_EQ(json::to_text(ChartData::sample_scatter()),
            R"({"categories":["0.7","1.8","2.6"],"series":[{"name":"Y-Values","values":[2.7,3.2,0.8]}]})");
  // The list's elements are const and normalize() works in place, hence the copy. Equality
  // afterwards shows that the samples need no padding or cutting.
  for (const ChartData& t : {ChartData::sample(), ChartData::sample_scatter()}) {
    EXPECT_EQ(t.validate(), std::nullopt);
    ChartData normalized = t;
    normalized.normalize();
    EXPECT_EQ(normalized, t);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
