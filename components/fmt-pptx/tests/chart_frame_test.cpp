// Chart frames: the number and text rules of chart cells, the data table built from a chart's
// caches, and the answers the chart part writer gets for each reference.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_ooxml/chart/chart_writer.hpp"
#include "fmt_pptx/chart/shape_from_chart.hpp"
#include "fmt_pptx/chart/table_data.hpp"
#include "fmt_pptx/chart/value_text.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using fmt_ooxml::chart::RefData;
using fmt_pptx::chart::TableData;
using model_prisk::chart::ChartData;
using model_prisk::chart::ChartSeriesData;
using model_prisk::chart::ChartShape;
using Cells = std::vector<ChartValue>;
using Values = std::vector<std::optional<double>>;

ChartValue num(double v) { return ChartValue(v); }
ChartValue txt(std::string s) { return ChartValue(std::move(s)); }

DataRef ref(std::string formula, std::optional<Cells> cache = std::nullopt) {
  return DataRef::Ref{.formula = std::move(formula), .cache = std::move(cache)};
}

Series series(std::optional<TextSource> name, DataRef values, std::optional<DataRef> categories = std::nullopt) {
  Series s;
  s.name = std::move(name);
  s.values = std::move(values);
  s.categories = std::move(categories);
  return s;
}

TextSource name_ref(std::string formula, std::optional<std::string> cache = std::nullopt) {
  return TextSource::Ref{.formula = std::move(formula), .cache = std::move(cache)};
}

Chart chart_of(std::vector<Series> list, std::optional<DataRef> categories = std::nullopt) {
  Chart c;
  c.kind = ChartKind::Bar{};
  c.series = std::move(list);
  c.categories = std::move(categories);
  return c;
}

TEST(ChartValueText, NumbersTextsAndBlanks) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    ChartValue value;
    std::string text;
  } cases[] = {
      {num(3), "3"},
      {num(-12), "-12"},
      {num(-0.0), "0"},
      {num(2.5), "2.5"},
      {num(0.1), "0.1"},
      {num(1e-7), "0.0000001"},
      {num(999999999999999), "999999999999999"},
      {num(1e15), "1000000000000000"},
      {num(-1e15), "-1000000000000000"},
      {num(inf), "inf"},
      {num(std::nan("")), "NaN"},
      {txt(" 007 "), " 007 "},
      {ChartValue(Blank{}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt_pptx::chart::value_text(c.value), c.text);
}

TEST(ChartValueText, ReadingNumbersAndCategories) {
  struct Case {
    std::string text;
    std::optional<double> number;    // as a cached value
    std::optional<double> category;  // as a category text
  } cases[] = {
      {"12", 12, 12},
      {" 12 ", 12, std::nullopt},
      {"\u00a012\u3000", 12, std::nullopt},
      {"1e3", 1000, std::nullopt},
      {"-2.5", -2.5, -2.5},
      {"2021.5", 2021.5, 2021.5},
      {"2.50", 2.5, std::nullopt},
      {"007", 7, std::nullopt},
      {"-0", -0.0, std::nullopt},
      {"+4", 4, std::nullopt},
      {"1000000000000000", 1e15, 1e15},
      {"n/a", std::nullopt, std::nullopt},
      {"1,000", std::nullopt, std::nullopt},
      {"12%", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"NaN", std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"  ", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fmt_pptx::chart::read_number(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(fmt_pptx::chart::category_number(c.text), c.category) << '"' << c.text << '"';
  }
}

TEST(ShapeFromChart, DataTableFromCaches) {
  const Cells quarters{txt("Q1"), txt("Q2"), txt("Q3"), txt("Q4")};
  struct Case {
    const char* what;
    Chart chart;
    ChartData data;
  } cases[] = {
      {"two series under shared categories",
       chart_of(
           {series(name_ref("Sheet1!$B$1", "East"), ref("Sheet1!$B$2:$B$5", Cells{num(1), num(2), num(3), num(4)})),
            series(name_ref("Sheet1!$C$1"), ref("Sheet1!$C$2:$C$5", Cells{num(5), num(6), num(7), num(8)}))},
           ref("Sheet1!$A$2:$A$5", quarters)),
       {{"Q1", "Q2", "Q3", "Q4"}, {{"East", {1, 2, 3, 4}, {}}, {"", {5, 6, 7, 8}, {}}}}},
      {"no categories anywhere: numbered",
       chart_of({series(TextSource::Literal{"Lit"}, DataRef::Literal{{num(1), num(2), num(3)}})}),
       {{"1", "2", "3"}, {{"Lit", {1, 2, 3}, {}}}}},
      {"numeric categories keep their number text",
       chart_of({series({}, ref("S!$B$2:$B$3", Cells{num(1), num(2)}))},
                ref("S!$A$2:$A$3", Cells{num(2020), num(2021.5)})),
       {{"2020", "2021.5"}, {{"", {1, 2}, {}}}}},
      {"more values than categories",
       chart_of({series({}, ref("S!$B$2:$B$6", Cells{num(1), num(2), num(3), num(4), num(5)})),
                 series({}, ref("S!$C$2:$C$3", Cells{num(9)}))},
                ref("S!$A$2:$A$4", Cells{txt("a"), txt("b"), txt("c")})),
       {{"a", "b", "c", "", ""}, {{"", {1, 2, 3, 4, 5}, {}}, {"", {9, {}, {}, {}, {}}, {}}}}},
      {"texts read as numbers",
       chart_of({series({}, DataRef::Literal{{txt(" 12 "), txt("n/a"), txt("1e3"), txt("inf"), ChartValue(Blank{})}})}),
       {{"1", "2", "3", "4", "5"}, {{"", {12, {}, 1000, {}, {}}, {}}}}},
      {"first series' own categories win over the shared ones",
       chart_of({series({}, ref("S!$B$2", Cells{num(1)}), ref("S!$X$2", Cells{txt("own")}))},
                ref("S!$A$2", Cells{txt("shared")})),
       {{"own"}, {{"", {1}, {}}}}},
      {"without shared categories the first series that has its own",
       chart_of({series({}, ref("S!$B$2", Cells{num(1)})),
                 series({}, ref("S!$C$2", Cells{num(2)}), ref("S!$X$2", Cells{txt("second")}))}),
       {{"second"}, {{"", {1}, {}}, {"", {2}, {}}}}},
      {"shared categories without series", chart_of({}, ref("S!$A$2:$A$5", quarters)), {}},
      {"references without caches",
       chart_of({series(name_ref("S!$B$1"), ref("S!$B$2:$B$3"))}, ref("S!$A$2:$A$3")),
       {{}, {{"", {}, {}}}}},
  };
  for (auto& c : cases) {
    ChartShape shape = fmt_pptx::chart::shape_from_chart(c.chart, std::nullopt);
    EXPECT_EQ(shape.data, c.data) << c.what;
    EXPECT_EQ(shape.workbook, std::nullopt) << c.what;
    // Only the caches are gone: clearing them by hand gives the same chart.
    Chart expected = c.chart;
    for (auto& s : expected.series) {
      if (s.name)
        if (auto* r = std::get_if<TextSource::Ref>(&*s.name)) r->cache.reset();
      if (auto* r = std::get_if<DataRef::Ref>(&s.values)) r->cache.reset();
      if (s.categories)
        if (auto* r = std::get_if<DataRef::Ref>(&*s.categories)) r->cache.reset();
    }
    if (expected.categories)
      if (auto* r = std::get_if<DataRef::Ref>(&*expected.categories)) r->cache.reset();
    EXPECT_EQ(shape.chart, expected) << c.what;
  }
}

TEST(ShapeFromChart, FormatCodesAndWorkbookById) {
  Chart chart = chart_of({series({}, ref("S!$B$2", Cells{num(0.25)})), series({}, ref("S!$C$2", Cells{num(1)})),
                          series({}, ref("S!$D$2", Cells{num(2)}))});
  // The third series lies beyond the formats given.
  std::vector<std::optional<std::string>> formats{"0%", std::nullopt};
  ChartShape shape = fmt_pptx::chart::shape_from_chart(chart, core_model::media::MediaId(7), formats);
  ASSERT_EQ(shape.data.series.size(), 3u);
  EXPECT_EQ(shape.data.series[0].format_code, "0%");
  EXPECT_EQ(shape.data.series[1].format_code, std::nullopt);
  EXPECT_EQ(shape.data.series[2].format_code, std::nullopt);
  EXPECT_EQ(shape.workbook, core_model::media::MediaId(7));
}

TEST(TableData, ResolvesEachReferenceFromTheTable) {
  ChartShape shape;
  shape.chart = chart_of({series(name_ref("Sheet1!$B$1"), ref("Sheet1!$B$2:$B$5")),
                          // Same values formula as the first series: the first entry stays.
                          series(TextSource::Literal{"literal"}, ref("Sheet1!$B$2:$B$5"), ref("Sheet1!$X$2:$X$5")),
                          // No data-table series at this position: nothing of it resolves.
                          series(name_ref("Sheet1!$D$1"), ref("Sheet1!$D$2:$D$5"), ref("Sheet1!$Y$2:$Y$5"))},
                         ref("Sheet1!$A$2:$A$5"));
  shape.data = {{"7", "007", " 7 ", "2021.5"}, {{"Share", {3, 2.5, {}, -0.0}, "0%"}, {"Other", {1, 1, 1, 1}, {}}}};
  TableData table = TableData::create(shape);

  const RefData categories{{{num(7), "7"}, {txt("007"), "007"}, {txt(" 7 "), " 7 "}, {num(2021.5), "2021.5"}}, {}};
  struct Case {
    std::string formula;
    std::optional<RefData> data;
  } cases[] = {
      {"Sheet1!$B$1", RefData{{{txt("Share"), "Share"}}, {}}},
      {"Sheet1!$B$2:$B$5", RefData{{{num(3), "3"}, {num(2.5), "2.5"}, {ChartValue(Blank{}), ""}, {num(0), "0"}}, "0%"}},
      {"Sheet1!$A$2:$A$5", categories},
      {"Sheet1!$X$2:$X$5", categories},
      {"Sheet1!$D$1", std::nullopt},
      {"Sheet1!$D$2:$D$5", std::nullopt},
      {"Sheet1!$Y$2:$Y$5", std::nullopt},
      {"Sheet1!B2:B5", std::nullopt},
      {"sheet1!$B$2:$B$5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.resolve(c.formula), c.data) << c.formula;
    EXPECT_EQ(table.resolve(c.formula), c.data) << c.formula << " (asked again)";
  }
}

// A chart read from a part, turned into a shape and written with its table, reads back with the
// same data table: values, names, categories (the text "007" too) and the percent format.
TEST(TableData, ChartPartRoundTripKeepsValuesAndFormats) {
  std::string part = xml_testing::part(
      "c:chartSpace/c:chart/c:plotArea/(c:barChart/(c:barDir{val=col},c:grouping{val=clustered},"
      "c:ser/(c:idx{val=0},c:order{val=0},"
      "c:tx/c:strRef/(c:f\"Sheet1!$B$1\",c:strCache/(c:ptCount{val=1},c:pt{idx=0}/c:v\"Share\")),"
      "c:cat/c:strRef/(c:f\"Sheet1!$A$2:$A$3\",c:strCache/(c:ptCount{val=2},c:pt{idx=0}/"
      "c:v\"007\",c:pt{idx=1}/c:v\"x\")),"
      "c:val/c:numRef/(c:f\"Sheet1!$B$2:$B$3\",c:numCache/(c:formatCode\"0%\",c:ptCount{val=2},"
      "c:pt{idx=0}/c:v\"0.25\",c:pt{idx=1}/c:v\"0.5\"))),"
      "c:axId{val=1},c:axId{val=2}),c:catAx/(c:axId{val=1},c:crossAx{val=2}),c:valAx/"
      "(c:axId{val=2},c:crossAx{val=1}))");
  auto first = fmt_ooxml::chart::read_chart_ext(part, "/ppt/charts/chart1.xml");
  ASSERT_TRUE(first) << first.error().text();
  ChartShape shape = fmt_pptx::chart::shape_from_chart(first->chart, std::nullopt, first->value_formats);
  const ChartData expected{{"007", "x"}, {{"Share", {0.25, 0.5}, "0%"}}};
  EXPECT_EQ(shape.data, expected);

  std::string written = fmt_ooxml::chart::write_chart_with(shape.chart, TableData::create(shape), {});
  auto second = fmt_ooxml::chart::read_chart_ext(written, "/ppt/charts/chart1.xml");
  ASSERT_TRUE(second) << second.error().text();
  EXPECT_EQ(second->value_formats, (std::vector<std::optional<std::string>>{"0%"}));
  ChartShape again = fmt_pptx::chart::shape_from_chart(second->chart, std::nullopt, second->value_formats);
  EXPECT_EQ(again, shape);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
