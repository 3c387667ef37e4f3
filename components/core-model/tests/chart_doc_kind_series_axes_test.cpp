/*
 * Checks the JSON of the parts a chart is built from: its kind, its series and its axes. The read
 * cases cover defaults, required members and error texts, and the round-trip cases cover which
 * members are written and in what order. Further checks separate an unset member from one set to a
 * plain value, and cover numbers that JSON cannot hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/axes.hpp"
#include "core_model/chart/chart_kind.hpp"
#include "core_model/chart/series.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;

TEST(ChartKindJson, ReadsEveryVariantAndItsErrors) {
  // Members that belong to another variant are ignored, so a pie may carry a direction and a
  // grouping. A bar needs both, and the first one missing in declaration order is reported:
  // {"type":"bar"} names direction, not grouping. Tags are case-sensitive.
  expect_reads<ChartKind>({
      {R"({"direction":"bar","grouping":"stacked","type":"bar"})",
       ChartKind{ChartKind::Bar{BarDirection::Bar, Grouping::Stacked}}},
      {R"({"type":"line","grouping":"standard","markers":false})",
       ChartKind{ChartKind::Line{Grouping::Standard, false}}},
      {R"({"type":"pie","direction":"bar","grouping":"stacked"})", ChartKind{ChartKind::Pie{}}},
      {R"(["scatter","smooth"])", ChartKind{ChartKind::Scatter{ScatterStyle::Smooth}}},
      {R"(["combo"])", ChartKind{ChartKind::Combo{}}},
      {R"({"type":"Bar","direction":"bar","grouping":"stacked"})", std::nullopt,
       "unknown variant `Bar`, expected one of `bar`, `line`, `area`, `pie`, `doughnut`, `scatter`, "
       "`combo`, `unsupported`"},
      {R"({"type":"bar","direction":"bar"})", std::nullopt, "missing field `grouping`"},
      {R"({"type":"bar"})", std::nullopt, "missing field `direction`"},
      {R"({"grouping":"stacked"})", std::nullopt, "missing field `type`"},
      {R"({"type":"pie","type":"pie"})", std::nullopt, "duplicate field `type`"},
      {R"({"type":"line","grouping":"standard","markers":1})", std::nullopt,
       "invalid type: integer `1`, expected a boolean"},
      {R"([])", std::nullopt, "missing field `type`"},
      {R"("pie")", std::nullopt, "invalid type: string \"pie\", expected internally tagged enum ChartKind"},
  });
}

TEST(ChartKindJson, WritesTypeFirstAndEveryMember) {
  expect_round_trips<ChartKind>({
      {R"({"markers":false,"grouping":"stacked","type":"line"})",
       R"({"type":"line","grouping":"stacked","markers":false})"},
      {R"({"type":"doughnut","style":"line"})", R"({"type":"doughnut"})"},
      {R"({"type":"area","grouping":"percentStacked"})", ""},
      {R"({"type":"unsupported","kind":"radarChart","xml":"<a b=\"\\\"\n\u00e9\"/>"})",
       R"({"type":"unsupported","kind":"radarChart","xml":"<a b=\"\\\"\né\"/>"})"},
  });
}

TEST(SeriesJson, ReadsDefaultsAndWritesOnlyWhatIsSet) {
  // Values is the one member a series must have, so this text is spliced into nearly every case
  // below.
  const std::string values = R"({"type":"ref","formula":"Sheet1!$B$2:$B$5"})";
  Series only_values;
  only_values.values = DataRef{DataRef::Ref{"Sheet1!$B$2:$B$5", std::nullopt}};
  // A primary axis, a null smooth and an empty dataPoints all equal the defaults, but dataPoints
  // itself may not be null. Keys are case-sensitive: "Values" is skipped as unknown, and the error
  // is then the missing "values".
  expect_reads<Series>({
      {R"({"values":)" + values + "}", only_values},
      {R"({"values":)" + values + R"(,"axis":"primary","smooth":null,"dataPoints":[],"color":3})", only_values},
      {"[null," + values + "]", only_values},
      {R"({"Values":)" + values + "}", std::nullopt, "missing field `values`"},
      {R"({"values":)" + values + R"(,"dataPoints":null})", std::nullopt, "invalid type: null, expected a sequence"},
      {"[null]", std::nullopt, "invalid length 1, expected struct Series with 13 elements"},
      {R"({"name":{"type":"literal","text":"a"},"name":null,"values":)" + values + "}", std::nullopt,
       "duplicate field `name`"},
  });
  // Zero, false and empty objects are kept once set: idx 0, smooth false and dataLabels {} are all
  // written. The last case also shows that the output follows declaration order, with idx moved
  // behind values.
  expect_round_trips<Series>({
      {R"({"values":)" + values + R"(,"axis":"secondary","smooth":false})", ""},
      {R"({"values":)" + values + R"(,"kind":{"type":"pie"},"dataLabels":{}})", ""},
      {R"({"idx":0,"values":)" + values + "}", R"({"values":)" + values + R"(,"idx":0})"},
  });
  Series unsmoothed = only_values;
  // An explicit false is not the same as unset, and equality has to tell them apart.
  unsmoothed.smooth = false;
  EXPECT_NE(unsmoothed, only_values);
}

TEST(AxesJson, DefaultAxesAndAxisSkipRules) {
  // The default axes are not the same as Axes{}: they turn on the major gridlines of the value
  // axis, which a value-initialized Axes leaves off.
  EXPECT_EQ(json::to_text(Axes::default_axes()), R"({"cat":{},"val":{"majorGridlines":true}})");
  EXPECT_EQ(json::to_text(Axes{}), R"({"cat":{},"val":{}})");
  Axis hidden;
  hidden.delete_ = true;
  // An empty format is still a set one, so it is read, compared and written as "".
  hidden.number_format = "";
  // Both cat and val are required, though either may be {}; secondVal may be null or absent.
  // Spelling out the defaults, such as autoZero crosses and nextTo labels, gives the same value as
  // leaving them out.
  expect_reads<Axes>({
      {R"({"cat":{"colour":1},"val":{},"secondVal":null})", Axes{}},
      {R"({"cat":{"crosses":{"type":"autoZero"},"tickLabels":"nextTo","reverse":false},"val":{}})", Axes{}},
      {R"({"cat":{"delete":true,"numberFormat":""},"val":{}})", Axes{hidden, {}, std::nullopt}},
      {R"({})", std::nullopt, "missing field `cat`"},
      {R"({"cat":{}})", std::nullopt, "missing field `val`"},
      {R"({"cat":{},"cat":{},"val":{}})", std::nullopt, "duplicate field `cat`"},
      {R"({"cat":{"reverse":null},"val":{}})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"([{}])", std::nullopt, "invalid length 1, expected struct Axes with 3 elements"},
  });
  // Delete comes after numberFormat in the output, whatever the input order. A gridline format is
  // written even when it is empty.
  expect_round_trips<Axes>({
      {R"({"cat":{"delete":true,"numberFormat":""},"val":{},"secondVal":{"crosses":{"type":"max"}}})",
       R"({"cat":{"numberFormat":"","delete":true},"val":{},"secondVal":{"crosses":{"type":"max"}}})"},
      // Outer major and no minor tick marks are the defaults and are left out.
      {R"({"cat":{"majorTickMark":"out","minorTickMark":"none"},"val":{"minorTickMark":"cross"}})",
       R"({"cat":{},"val":{"minorTickMark":"cross"}})"},
      {R"({"cat":{"minorGridlinesLine":{"width":9525},"majorTickMark":"none"},"val":{"majorGridlinesLine":{}}})",
       R"({"cat":{"majorTickMark":"none","minorGridlinesLine":{"width":9525}},"val":{"majorGridlinesLine":{}}})"},
  });
}

TEST(AxesValue, NonFiniteBoundsAndEquality) {
  Axes axes;
  axes.cat.min = std::numeric_limits<double>::infinity();
  // JSON has no infinity, so a set but non-finite bound is written as null instead of being left
  // out.
  EXPECT_EQ(json::to_text(axes), R"({"cat":{"min":null},"val":{}})");
  axes.cat.min = std::nan("");
  // The NaN bound makes the axes unequal even to themselves.
  EXPECT_NE(axes, axes);
  Axes with_second;
  // A second value axis that is present but all defaults still differs from having none.
  with_second.second_val = Axis{};
  EXPECT_NE(with_second, Axes{});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
