// The chart part writer: document form, group planning, axes, series and data caches.
#include "fmt_ooxml/chart/chart_writer.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chart_fixture.hpp"
#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_ooxml/chart/series_writer.hpp"
#include "xml/tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_ooxml::chart;
using namespace core_model::chart;
using chart_fixture::written;
using xml_testing::part;
using xml_testing::xml_equal;

// Answers the formulas it was given.
class Cells final : public ChartData {
 public:
  explicit Cells(std::map<std::string, RefData> cells) : cells_(std::move(cells)) {}
  std::optional<RefData> resolve(std::string_view formula) const override {
    auto it = cells_.find(std::string(formula));
    return it == cells_.end() ? std::nullopt : std::optional<RefData>(it->second);
  }

 private:
  std::map<std::string, RefData> cells_;
};

Series literal_series(double value) {
  Series s;
  s.values = DataRef::Literal{{value}};
  return s;
}

std::string literal_ser(int i, std::string_view value) {
  std::string n = std::to_string(i);
  return "c:ser/(c:idx{val=" + n + "},c:order{val=" + n +
         "},c:invertIfNegative{val=0},c:val/c:numLit/(c:formatCode\"General\","
         "c:ptCount{val=1},c:pt{idx=0}/c:v\"" +
         std::string(value) + "\"))";
}

TEST(ChartWriter, ClusteredColumns) {
  Chart chart;
  chart.kind = ChartKind::Bar{};
  chart.axes = Axes{};
  chart.series = {literal_series(1), literal_series(2.5), literal_series(-3)};
  std::string xml = write_chart_with(chart, NoChartData{}, ChartPartOptions{});
  EXPECT_TRUE(xml_equal(
      xml, part("c:chartSpace{xmlns:a=http://schemas.openxmlformats.org/drawingml/2006/main,"
                "xmlns:r=http://schemas.openxmlformats.org/officeDocument/2006/relationships}/(c:date1904{val=0},"
                "c:roundedCorners{val=0},c:style{val=2},c:chart/(c:autoTitleDeleted{val=1},c:plotArea/(c:layout,"
                "c:barChart/(c:barDir{val=col},c:grouping{val=clustered},c:varyColors{val=0}," +
                literal_ser(0, "1") + "," + literal_ser(1, "2.5") + "," + literal_ser(2, "-3") +
                ",c:axId{val=500000001},c:axId{val=500000002}),"
                "c:catAx/(c:axId{val=500000001},c:scaling/c:orientation{val=minMax},c:delete{val=0},c:axPos{val=b},"
                "c:numFmt{formatCode=General,sourceLinked=1},c:majorTickMark{val=out},c:minorTickMark{val=none},"
                "c:tickLblPos{val=nextTo},c:crossAx{val=500000002},c:crosses{val=autoZero},c:auto{val=1},"
                "c:lblAlgn{val=ctr},c:lblOffset{val=100},c:noMultiLvlLbl{val=0}),"
                "c:valAx/(c:axId{val=500000002},c:scaling/c:orientation{val=minMax},c:delete{val=0},c:axPos{val=l},"
                "c:numFmt{formatCode=General,sourceLinked=1},c:majorTickMark{val=out},c:minorTickMark{val=none},"
                "c:tickLblPos{val=nextTo},c:crossAx{val=500000001},c:crosses{val=autoZero},"
                "c:crossBetween{val=between})),c:plotVisOnly{val=1},c:dispBlanksAs{val=gap}))")));
  // The root declares the three namespaces, chart first.
  EXPECT_NE(xml.find("<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
                     "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"),
            std::string::npos);
}

// A chart of the 1904 date system keeps it: its date values mean other days in the other one.
TEST(ChartWriter, KeepsTheDateSystem) {
  for (bool date1904 : {false, true}) {
    Chart chart;
    chart.kind = ChartKind::Line{};
    chart.series = {literal_series(36526)};
    chart.date1904 = date1904;
    const std::string xml = write_chart_with(chart, NoChartData{}, ChartPartOptions{});
    EXPECT_NE(xml.find(date1904 ? "<c:date1904 val=\"1\"/>" : "<c:date1904 val=\"0\"/>"), std::string::npos);
    auto again = read_chart_ext(xml, "/ppt/charts/chart1.xml");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->chart.date1904, date1904);
    EXPECT_EQ(write_chart_with(again->chart, NoChartData{}, ChartPartOptions{}), xml);
  }
}

TEST(ChartWriter, PlansGroupsByKindAndAxis) {
  const ChartKind line = ChartKind::Line{Grouping::Standard, true};
  const ChartKind bar = ChartKind::Bar{};
  auto series = [](std::optional<ChartKind> kind, AxisGroup axis) {
    Series s;
    s.kind = kind;
    s.axis = axis;
    return s;
  };
  struct Case {
    ChartKind kind;
    std::vector<Series> series;
    std::vector<Group> plan;
  };
  const Case cases[] = {
      {ChartKind::Combo{},
       {series(line, AxisGroup::Primary), series(bar, AxisGroup::Primary), series(line, AxisGroup::Primary)},
       {{{0, 2}, line, AxisGroup::Primary}, {{1}, bar, AxisGroup::Primary}}},
      {ChartKind::Combo{},
       {series(std::nullopt, AxisGroup::Primary), series(line, AxisGroup::Secondary)},
       {{{0}, bar, AxisGroup::Primary}, {{1}, line, AxisGroup::Secondary}}},
      {bar, {series(line, AxisGroup::Primary)}, {{{0}, bar, AxisGroup::Primary}}},
      {ChartKind::Pie{}, {series(std::nullopt, AxisGroup::Secondary)}, {{{0}, ChartKind::Pie{}, AxisGroup::Primary}}},
      {ChartKind::Combo{}, {}, {{{}, bar, AxisGroup::Primary}}},
  };
  for (const Case& c : cases) {
    Chart chart;
    chart.kind = c.kind;
    chart.series = c.series;
    EXPECT_EQ(plan_groups(chart), c.plan);
  }
}

TEST(ChartWriter, SecondaryAxesAndPartOptions) {
  Chart chart;
  chart.kind = ChartKind::Combo{};
  chart.axes = Axes{};
  Series first = literal_series(1), second = literal_series(2);
  first.kind = ChartKind::Bar{BarDirection::Bar, Grouping::Clustered};
  second.kind = ChartKind::Line{};
  second.axis = AxisGroup::Secondary;
  chart.series = {first, second};
  std::string xml = write_chart_with(chart, NoChartData{}, ChartPartOptions{"rId1", true});
  // Horizontal bars turn the axes; the secondary value axis crosses at the maximum.
  for (const char* piece : {"<c:catAx><c:axId val=\"500000001\"/>", "<c:axPos val=\"l\"/>",
                            "<c:catAx><c:axId val=\"500000003\"/><c:scaling><c:orientation "
                            "val=\"minMax\"/></c:scaling><c:delete val=\"1\"/>",
                            "<c:axPos val=\"t\"/>", "<c:crossAx val=\"500000003\"/><c:crosses val=\"max\"/>",
                            "</c:chart><c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr>"
                            "<c:externalData r:id=\"rId1\"><c:autoUpdate val=\"0\"/></c:externalData></c:chartSpace>"})
    EXPECT_NE(xml.find(piece), std::string::npos) << piece;

  chart.kind = ChartKind::Unsupported{"radarChart", "<kept/>"};
  EXPECT_EQ(write_chart_with(chart, NoChartData{}, ChartPartOptions{"rId1", true}), "<kept/>");
}

// The "c:numFmt" of every value axis written for the chart, in document order.
std::vector<std::pair<std::string, std::string>> value_axis_formats(const std::string& xml) {
  std::vector<std::pair<std::string, std::string>> formats;
  auto root = xml::parse(xml, "/chart.xml");
  EXPECT_TRUE(root);
  if (!root) return formats;
  const xml::El* plot = root->find("plotArea");
  for (const xml::El* ax : plot ? plot->elements() : std::vector<const xml::El*>{}) {
    if (ax->name != "valAx") continue;
    const xml::El* fmt = ax->child("numFmt");
    formats.emplace_back(fmt ? std::string(fmt->attr("formatCode").value_or("")) : "",
                         fmt ? std::string(fmt->attr("sourceLinked").value_or("")) : "");
  }
  return formats;
}

// A value axis linked to its source names the format its labels show, as the program that wrote
// the file did: a 100 % stacked axis reads 0 % to 100 %, not 0 to 1.
TEST(ChartWriter, LinkedValueAxisFormats) {
  using Formats = std::vector<std::pair<std::string, std::string>>;
  Cells cells({{"S!$B$2:$B$3", RefData{{{0.5, "0.5"}, {2.0, "2"}}, "0.0"}},
               {"S!$C$2:$C$3", RefData{{{0.5, "0.5"}, {2.0, "2"}}, std::nullopt}}});
  auto series_of = [](std::string formula, ChartKind kind, AxisGroup axis) {
    Series s;
    s.values = DataRef::Ref{std::move(formula), std::nullopt};
    s.kind = std::move(kind);
    s.axis = axis;
    return s;
  };
  const ChartKind percent_bar = ChartKind::Bar{BarDirection::Bar, Grouping::PercentStacked};
  const ChartKind bar = ChartKind::Bar{};
  const ChartKind percent_line = ChartKind::Line{Grouping::PercentStacked, true};
  struct Case {
    const char* what;
    ChartKind kind;
    std::vector<Series> series;
    std::optional<std::string> own;
    Formats formats;
  };
  const Case cases[] = {
      {"100 % stacked bars", percent_bar, {series_of("S!$C$2:$C$3", bar, AxisGroup::Primary)}, {}, {{"0%", "1"}}},
      {"the format of the values", bar, {series_of("S!$B$2:$B$3", bar, AxisGroup::Primary)}, {}, {{"0.0", "1"}}},
      {"values without a format", bar, {series_of("S!$C$2:$C$3", bar, AxisGroup::Primary)}, {}, {{"General", "1"}}},
      {"the axis' own format",
       percent_bar,
       {series_of("S!$B$2:$B$3", bar, AxisGroup::Primary)},
       "#,##0",
       {{"#,##0", "0"}}},
      {"each axis its own series",
       ChartKind::Combo{},
       {series_of("S!$B$2:$B$3", bar, AxisGroup::Primary),
        series_of("S!$C$2:$C$3", percent_line, AxisGroup::Secondary)},
       {},
       {{"0.0", "1"}, {"0%", "1"}}},
  };
  for (const Case& c : cases) {
    Chart chart;
    chart.kind = c.kind;
    chart.series = c.series;
    chart.axes.val.number_format = c.own;
    EXPECT_EQ(value_axis_formats(write_chart_with(chart, cells, ChartPartOptions{})), c.formats) << c.what;
  }
}

TEST(ChartWriter, DataCaches) {
  Cells cells({{"S!$B$2:$B$4", RefData{{{1.0, "1"}, {Blank{}, ""}, {2.5, "2.50"}}, "0.0"}},
               {"S!$A$2:$A$3", RefData{{{std::string("A"), "A"}, {2.0, "2.00"}}, std::nullopt}},
               {"S!$C$2:$C$3", RefData{{{Blank{}, ""}, {Blank{}, ""}}, std::nullopt}}});
  struct Case {
    DataRef ref;
    Numeric numeric;
    const char* xml;
  };
  const Case cases[] = {
      {DataRef::Ref{"S!$B$2:$B$4", std::nullopt}, Numeric::Yes,
       "c:numRef/(c:f\"S!$B$2:$B$4\",c:numCache/(c:formatCode\"0.0\",c:ptCount{val=3},c:pt{idx=0}/c:v\"1\","
       "c:pt{idx=2}/c:v\"2.5\"))"},
      {DataRef::Ref{"S!$A$2:$A$3", std::nullopt}, Numeric::No,
       "c:strRef/(c:f\"S!$A$2:$A$3\",c:strCache/(c:ptCount{val=2},c:pt{idx=0}/c:v\"A\",c:pt{idx=1}/c:v\"2.00\"))"},
      {DataRef::Ref{"S!$C$2:$C$3", std::nullopt}, Numeric::No,
       "c:strRef/(c:f\"S!$C$2:$C$3\",c:strCache/c:ptCount{val=2})"},
      // Not known to the caller: the model's cache, else the bare formula.
      {DataRef::Ref{"S!$D$2", std::vector<ChartValue>{1e20, -0.0}}, Numeric::No,
       "c:numRef/(c:f\"S!$D$2\",c:numCache/(c:formatCode\"General\",c:ptCount{val=2},"
       "c:pt{idx=0}/c:v\"100000000000000000000\",c:pt{idx=1}/c:v\"0\"))"},
      {DataRef::Ref{"S!$D$2", std::nullopt}, Numeric::No, "c:strRef/c:f\"S!$D$2\""},
      {DataRef::Literal{{0.1}}, Numeric::Yes,
       "c:numLit/(c:formatCode\"General\",c:ptCount{val=1},c:pt{idx=0}/c:v\"0.1\")"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(
        xml_equal(written([&](auto& out) { write_data(out, c.ref, cells, c.numeric); }), xml_testing::cxml(c.xml)))
        << c.xml;
}

TEST(ChartWriter, SeriesFollowTheirGroup) {
  Chart chart;
  Series s = literal_series(1);
  s.name = TextSource{TextSource::Ref{"S!$B$1", "cached"}};
  s.trendline = Trendline{TrendlineKind::Polynomial{9}, std::nullopt, false, false, std::nullopt};
  s.error_bars = {ErrorBars{ErrorBarDirection::X, ErrorBarType::Both, ErrorAmount::StdErr{}, false, std::nullopt},
                  ErrorBars{ErrorBarDirection::Y, ErrorBarType::Plus, ErrorAmount::Fixed{5}, true, std::nullopt}};
  chart.series = {literal_series(0), s};
  Cells names({{"S!$B$1", RefData{{{std::string("North"), "North"}, {Blank{}, ""}, {std::string("East"), "East"}},
                                  std::nullopt}}});
  auto ser = [&](const ChartKind& group, const ChartData& data) {
    return written([&](auto& out) { write_series(out, chart, group, 1, data); });
  };
  const std::string values = "c:val/c:numLit/(c:formatCode\"General\",c:ptCount{val=1},c:pt{idx=0}/c:v\"1\")";
  const std::string name = "c:tx/c:strRef/(c:f\"S!$B$1\",c:strCache/(c:ptCount{val=1},c:pt{idx=0}/c:v\"North East\"))";
  // A line group without markers: a no-marker marker, the y error bars only, no smoothing.
  EXPECT_TRUE(
      xml_equal(ser(ChartKind::Line{Grouping::Standard, false}, names),
                xml_testing::cxml(
                    "c:ser/(c:idx{val=1},c:order{val=1}," + name +
                    ",c:marker/c:symbol{val=none},"
                    "c:trendline/(c:trendlineType{val=poly},c:order{val=6},c:dispRSqr{val=0},c:dispEq{val=0}),"
                    "c:errBars/(c:errBarType{val=plus},c:errValType{val=fixedVal},c:noEndCap{val=1},c:val{val=5})," +
                    values + ",c:smooth{val=0})")));
  // A scatter group of markers only: the series line is switched off and both error bars name their axis.
  EXPECT_TRUE(xml_equal(
      ser(ChartKind::Scatter{ScatterStyle::Marker}, NoChartData{}),
      xml_testing::cxml("c:ser/(c:idx{val=1},c:order{val=1},c:tx/c:strRef/(c:f\"S!$B$1\",c:strCache/(c:ptCount{val=1},"
                        "c:pt{idx=0}/c:v\"cached\")),c:spPr/a:ln/a:noFill,"
                        "c:trendline/(c:trendlineType{val=poly},c:order{val=6},c:dispRSqr{val=0},c:dispEq{val=0}),"
                        "c:errBars/(c:errDir{val=x},c:errBarType{val=both},c:errValType{val=stdErr},c:noEndCap{val=0}),"
                        "c:errBars/(c:errDir{val=y},c:errBarType{val=plus},c:errValType{val=fixedVal},"
                        "c:noEndCap{val=1},c:val{val=5}),c:yVal/c:numLit/(c:formatCode\"General\",c:ptCount{val=1},"
                        "c:pt{idx=0}/c:v\"1\"),c:smooth{val=0})")));
  // Pie series have neither trendlines nor error bars.
  EXPECT_TRUE(xml_equal(ser(ChartKind::Pie{}, NoChartData{}),
                        xml_testing::cxml("c:ser/(c:idx{val=1},c:order{val=1},c:tx/c:strRef/(c:f\"S!$B$1\","
                                          "c:strCache/(c:ptCount{val=1},c:pt{idx=0}/c:v\"cached\"))," +
                                          values + ")")));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
