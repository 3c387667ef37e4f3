/*
 * Checks the JSON form of a whole Chart and its value semantics. The JSON tests start from a pie
 * chart, the smallest valid input, and add settings to see which are read, refused, written or
 * left out. The last test covers copying and comparison.
 */
#include "core_model/chart/chart.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "chart_json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;

// A bare member without braces, to be placed inside a larger object.
constexpr std::string_view kPie = R"("kind":{"type":"pie"})";

TEST(ChartJson, OnlyKindIsRequiredAndDefaultsAreLeftOut) {
  Chart pie;
  pie.kind = ChartKind::Pie{};
  Chart overlapped = pie;
  overlapped.overlap = -100;
  // Unknown members such as "extra" are skipped with their whole value. In the array form kind is
  // the second element, so [null] ends before it and fails on length.
  expect_reads<Chart>({
      {R"({"kind":{"type":"pie"}})", pie},
      {R"({"kind":{"type":"pie"},"legend":null,"extra":[1,{}],"style":2,"plotVisibleOnly":true})", pie},
      {R"([null,{"type":"pie"}])", pie},
      {R"({"kind":{"type":"pie"},"overlap":-100})", overlapped},
      {R"({"series":[]})", std::nullopt, "missing field `kind`"},
      {R"([null])", std::nullopt, "invalid length 1, expected struct Chart with 26 elements"},
      {R"({"kind":{"type":"pie"},"style":1,"style":1})", std::nullopt, "duplicate field `style`"},
      {R"({"kind":{"type":"pie"},"style":null})", std::nullopt, "invalid type: null, expected u8"},
      {R"("pie")", std::nullopt, "invalid type: string \"pie\", expected struct Chart"},
  });
  // Only the failure matters here, not its message: 256 does not fit the u8 style, and 200 is
  // refused for overlap while -100 is accepted above.
  for (auto bad : {R"({"kind":{"type":"pie"},"overlap":200})", R"({"kind":{"type":"pie"},"style":256})"})
    EXPECT_FALSE(json::from_text<Chart>(bad).has_value()) << bad;
  // Kind, series and axes are written even when untouched.
  EXPECT_EQ(json::to_text(pie),
            R"({"kind":{"type":"pie"},"series":[],"axes":{"cat":{},"val":{"majorGridlines":true}}})");
}

TEST(ChartJson, SkipRulesOfTheSettings) {
  // The object is left open, so that each case can append its members and the closing brace.
  const std::string head =
      std::string("{") + std::string(kPie) + R"(,"series":[],"axes":{"cat":{},"val":{"majorGridlines":true}})";
  expect_round_trips<Chart>({
      {head + R"(,"style":0,"varyColors":true,"plotVisibleOnly":false,"displayBlanksAs":"span"})", ""},
      {head + R"(,"gapWidth":0,"holeSize":0,"firstSliceAngle":0,"roundedCorners":true})", ""},
      {head + R"(,"dataLabels":{"showRange":true}})", ""},
      {head + R"(,"date1904":true})", ""},
  });
  // Labels that show nothing are dropped, and come back as the default labels.
  auto quiet = json::from_text<Chart>(head + R"(,"dataLabels":{"leaderLines":true,"numberFormat":"0%"}})");
  ASSERT_TRUE(quiet.has_value());
  EXPECT_EQ(json::to_text(*quiet), head + "}");
}

TEST(ChartValue, CopiesAreIndependentAndNaNIsUnequal) {
  Chart chart;
  chart.title = ChartTitle{};
  Chart copy = chart;
  EXPECT_EQ(copy, chart);
  copy.style = 3;
  EXPECT_NE(copy, chart);
  chart.plot_layout = ManualLayout{};
  chart.plot_layout->x = std::nan("");
  // A NaN is unequal to itself, so even an exact copy compares unequal to its source; equality
  // cannot serve to prove that such a chart is unchanged.
  Chart twin = chart;
  EXPECT_NE(twin, chart);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
