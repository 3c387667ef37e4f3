// The chart part reader: groups, kinds, axes, series order, notes and the read-only path.
#include "fmt_ooxml/chart/chart_reader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fmt_ooxml/chart/chart_writer.hpp"
#include "fmt_ooxml/chart/series_writer.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_ooxml::chart;
using namespace core_model::chart;
using xml_testing::part;

ChartRead read(const std::string& xml, const ChartReadOptions& options = {}) {
  auto r = read_chart_ext(xml, "/ppt/charts/chart1.xml", options);
  EXPECT_TRUE(r) << (r ? "" : r.error().text());
  return r ? std::move(*r) : ChartRead{};
}

// A part whose chart holds the plot area, then `chart_rest`; then `space_rest` in the chart space.
std::string space(std::string_view plot_area, std::string_view space_rest = "", std::string_view chart_rest = "") {
  return part("c:chartSpace/(c:chart/(c:plotArea/(" + std::string(plot_area) + ")" + std::string(chart_rest) + ")" +
              std::string(space_rest) + ")");
}

std::string without(std::string text, std::string_view piece) {
  auto at = text.find(piece);
  EXPECT_NE(at, std::string::npos) << piece;
  if (at != std::string::npos) text.erase(at, piece.size());
  return text;
}

TEST(ChartReader, Errors) {
  auto no_chart = read_chart_ext(part("c:chartSpace/c:style{val=2}"), "/ppt/charts/chart1.xml");
  ASSERT_FALSE(no_chart);
  EXPECT_EQ(no_chart.error().text(), "malformed /ppt/charts/chart1.xml: chartSpace without chart");
  EXPECT_FALSE(read_chart_ext("<c:chartSpace><c:chart></c:chartSpace>", "/ppt/charts/chart1.xml"));
}

TEST(ChartReader, DroppedElementsMakeOneSortedNote) {
  ChartRead r = read(space(
      "c:lineChart/(c:ser/(c:idx{val=0},c:order{val=0},c:explosion{val=25},"
      "c:trendline/c:trendlineType{val=linear},c:trendline/c:trendlineType{val=exp},c:val/c:numLit/c:ptCount{val=0}),"
      "c:dropLines,c:axId{val=1},c:axId{val=2}),c:catAx/c:axId{val=1},c:valAx/c:axId{val=2},c:serAx/c:axId{val=3},"
      "c:serAx/c:axId{val=4}"));
  EXPECT_EQ(r.notes, (std::vector<std::string>{"chart elements dropped: dropLines, explosion, serAx, trendline"}));

  // A date axis is read as a category axis, which neither spaces nor shows its dates as dates; a
  // date axis the chart does not use is no loss.
  struct Case {
    const char* axes;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"c:dateAx/(c:axId{val=1},c:numFmt{formatCode=m/d/yy,sourceLinked=1},c:baseTimeUnit{val=days}),"
       "c:valAx/c:axId{val=2}",
       {"chart elements dropped: date axis"}},
      {"c:catAx/c:axId{val=1},c:valAx/c:axId{val=2},c:dateAx/c:axId{val=7}", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(read(space(std::string("c:lineChart/(c:ser,c:axId{val=1},c:axId{val=2}),") + c.axes)).notes, c.notes)
        << c.axes;
}

TEST(ChartReader, ComboWithSecondaryAxis) {
  ChartRead r = read(space(
      "c:barChart/(c:barDir{val=bar},c:ser/c:order{val=0},c:axId{val=1},c:axId{val=2}),"
      "c:lineChart/(c:ser/(c:order{val=1},c:marker/c:symbol{val=none}),c:marker{val=1},c:axId{val=1},c:axId{val=3}),"
      "c:catAx/(c:axId{val=1},c:delete{val=1}),c:valAx/(c:axId{val=2},c:scaling/c:max{val=10}),"
      "c:valAx/(c:axId{val=3},c:scaling/c:max{val=99})"));
  EXPECT_TRUE(std::holds_alternative<ChartKind::Combo>(r.chart.kind));
  ASSERT_EQ(r.chart.series.size(), 2u);
  EXPECT_EQ(r.chart.series[0].kind, ChartKind{(ChartKind::Bar{BarDirection::Bar, Grouping::Clustered})});
  EXPECT_EQ(r.chart.series[0].axis, AxisGroup::Primary);
  // The only series shows no marker, so the group has none and the bare no-marker goes.
  EXPECT_EQ(r.chart.series[1].kind, ChartKind{(ChartKind::Line{Grouping::Standard, false})});
  EXPECT_EQ(r.chart.series[1].axis, AxisGroup::Secondary);
  EXPECT_EQ(r.chart.series[1].marker, std::nullopt);
  EXPECT_TRUE(r.chart.axes.cat.delete_);
  EXPECT_EQ(r.chart.axes.val.max, 10);
  ASSERT_TRUE(r.chart.axes.second_val);
  EXPECT_EQ(r.chart.axes.second_val->max, 99);
}

TEST(ChartReader, SeriesComeInOrder) {
  ChartRead r =
      read(space("c:barChart/(c:ser/(c:order{val=2},c:tx/c:v\"two\"),c:ser/(c:order{val=0},c:tx/c:v\"zero\"),"
                 "c:ser/(c:order{val=x},c:tx/c:v\"none\"),c:ser/(c:order{val=1},c:tx/c:v\"one\","
                 "c:val/c:numRef/(c:f\"S!$B$2\",c:numCache/(c:formatCode\"0.0\",c:ptCount{val=1}))))"));
  std::vector<std::string> names;
  for (const Series& s : r.chart.series) names.push_back(std::get<TextSource::Literal>(*s.name).text);
  EXPECT_EQ(names, (std::vector<std::string>{"zero", "one", "two", "none"}));
  EXPECT_EQ(r.value_formats,
            (std::vector<std::optional<std::string>>{std::nullopt, "0.0", std::nullopt, std::nullopt}));
  // One series and no title: the chart shows its series name as an automatic title.
  EXPECT_EQ(read(space("c:pieChart/c:ser")).chart.title, ChartTitle{});
  EXPECT_EQ(read(space("c:pieChart/c:ser", "", ",c:autoTitleDeleted{val=1}")).chart.title, std::nullopt);
}

// The numbers a file gives its series pick their automatic colours: they are kept where they are
// not the series' positions, and written back.
TEST(ChartReader, SeriesKeepTheirNumbers) {
  using Numbers = std::vector<std::optional<std::uint32_t>>;
  struct Case {
    const char* series;
    Numbers kept;
    const char* written;  // the c:idx values written back
  };
  const Case cases[] = {
      // As a chart with three of five series left shows them.
      {"c:ser/(c:idx{val=2},c:order{val=0}),c:ser/(c:idx{val=3},c:order{val=1}),c:ser/(c:idx{val=4},c:order{val=2})",
       {2, 3, 4},
       "234"},
      {"c:ser/(c:idx{val=2},c:order{val=0}),c:ser/(c:idx{val=3},c:order{val=1}),c:ser/(c:idx{val=0},c:order{val=2})",
       {2, 3, 0},
       "230"},
      // Numbered as they stand, after sorting by order: nothing to keep.
      {"c:ser/(c:idx{val=1},c:order{val=1}),c:ser/(c:idx{val=0},c:order{val=0})", {std::nullopt, std::nullopt}, "01"},
      {"c:ser/c:idx{val=x},c:ser/(c:idx{val=1})", {std::nullopt, std::nullopt}, "01"},
  };
  for (const Case& c : cases) {
    ChartRead r = read(space(std::string("c:barChart/(") + c.series + ")"));
    Numbers kept;
    for (const Series& s : r.chart.series) kept.push_back(s.idx);
    EXPECT_EQ(kept, c.kept) << c.series;
    std::string xml = write_chart_with(r.chart, NoChartData{}, ChartPartOptions{});
    std::string numbers;
    for (auto at = xml.find("<c:ser><c:idx val=\""); at != std::string::npos;
         at = xml.find("<c:ser><c:idx val=\"", at + 1))
      numbers += xml[at + 19];
    EXPECT_EQ(numbers, c.written) << c.series;
    EXPECT_EQ(read(xml).chart, r.chart) << c.series;
  }
}

// Every series gets a number of its own: a held number for its first holder, else the position,
// else the smallest free one.
TEST(ChartWriter, SeriesNumbersNeverRepeat) {
  using Held = std::vector<std::optional<std::uint32_t>>;
  struct Case {
    Held held;
    std::vector<std::uint32_t> numbers;
  };
  const Case cases[] = {
      {{}, {}},
      {{std::nullopt, std::nullopt}, {0, 1}},
      {{2, 3, 4}, {2, 3, 4}},
      {{std::nullopt, 0}, {1, 0}},
      {{5, 5, std::nullopt}, {5, 1, 2}},
      {{1, std::nullopt, 0}, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    std::vector<Series> series(c.held.size());
    for (std::size_t i = 0; i < series.size(); ++i) series[i].idx = c.held[i];
    EXPECT_EQ(series_numbers(series), c.numbers) << testing::PrintToString(c.held);
  }
}

TEST(ChartReader, ReadOnlyCharts) {
  const std::string plain = space("c:barChart/c:ser,c:bar3DChart/c:ser");
  ChartRead kept = read(plain);
  EXPECT_EQ(kept.chart.kind, ChartKind{(ChartKind::Unsupported{"bar3DChart", plain})});
  EXPECT_EQ(kept.notes, (std::vector<std::string>{"bar3DChart chart is not supported; kept unchanged (read-only)"}));

  // User shapes and external data go, with everything inside them.
  const std::string with_shapes =
      space("c:bar3DChart/c:ser", ",c:externalData{r:id=rId2}/c:autoUpdate{val=0},c:userShapes{r:id=rId3}");
  ChartRead cut = read(with_shapes);
  EXPECT_EQ(std::get<ChartKind::Unsupported>(cut.chart.kind).xml,
            without(without(with_shapes, "<c:externalData r:id=\"rId2\"><c:autoUpdate val=\"0\"/></c:externalData>"),
                    "<c:userShapes r:id=\"rId3\"/>"));
  EXPECT_EQ(cut.notes, (std::vector<std::string>{"bar3DChart chart is not supported; kept unchanged (read-only)",
                                                 "chart user shapes / external data dropped"}));
  EXPECT_EQ(cut.workbook_rel, std::nullopt);

  // A part saved without relationships must not name any: such attributes go too.
  const std::string with_refs = space("c:radarChart/c:ser/c:spPr/a:blipFill/a:blip{r:embed=rId4,cstate=print}");
  ChartRead refs = read(with_refs);
  EXPECT_EQ(std::get<ChartKind::Unsupported>(refs.chart.kind).xml, without(with_refs, " r:embed=\"rId4\""));
  EXPECT_EQ(refs.notes, (std::vector<std::string>{"radarChart chart is not supported; kept unchanged (read-only)",
                                                  "chart relationship references dropped"}));
}

// A byte-order mark belongs only at the very start; a second one is text before the root, which
// reading ignores. A read-only chart drops such text, and with it the mark before it, so that the
// part written reads back to the same bytes; one mark alone is kept with the part unchanged.
TEST(ChartReader, ReadOnlyChartsAfterTwoByteOrderMarks) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string body = space("c:bubbleChart/c:ser");
  const std::string cut = space("c:bubbleChart/c:ser", ",c:externalData{r:id=rId2}/c:autoUpdate{val=0}");
  struct Case {
    std::string input, kept;
  };
  for (const Case& c :
       {Case{bom + bom + body, body},
        Case{bom + bom + cut, without(cut, "<c:externalData r:id=\"rId2\"><c:autoUpdate val=\"0\"/></c:externalData>")},
        Case{bom + body, bom + body}}) {
    const std::string kept = std::get<ChartKind::Unsupported>(read(c.input).chart.kind).xml;
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(std::get<ChartKind::Unsupported>(read(kept).chart.kind).xml, kept);
  }
}

// A read-only chart's data labels say what the flags they leave out meant to the program that
// wrote them: each is written as "0" where it belongs; deleted labels stay as they are.
TEST(ChartReader, ReadOnlyLabelsSpellOutTheirFlags) {
  struct Case {
    const char* what;
    std::string labels;
    std::string expected;
  };
  const Case cases[] = {
      {"no flag at all", "c:dLbls/c:dLblPos{val=ctr}",
       "c:dLbls/(c:dLblPos{val=ctr},c:showLegendKey{val=0},c:showVal{val=0},c:showCatName{val=0},c:showSerName{val=0},"
       "c:showPercent{val=0},c:showBubbleSize{val=0})"},
      {"some flags, the others around them, before the leader lines",
       "c:dLbls/(c:showVal{val=1},c:showPercent{val=1},c:showLeaderLines{val=1})",
       "c:dLbls/(c:showLegendKey{val=0},c:showVal{val=1},c:showCatName{val=0},c:showSerName{val=0},"
       "c:showPercent{val=1},c:showBubbleSize{val=0},c:showLeaderLines{val=1})"},
      {"a point's label in the set",
       "c:dLbls/(c:dLbl/(c:idx{val=2},c:showVal{val=1}),c:showLegendKey{val=0},c:showVal{val=0},c:showCatName{val=0},"
       "c:showSerName{val=0},c:showPercent{val=0},c:showBubbleSize{val=0})",
       "c:dLbls/(c:dLbl/(c:idx{val=2},c:showLegendKey{val=0},c:showVal{val=1},c:showCatName{val=0},"
       "c:showSerName{val=0},c:showPercent{val=0},c:showBubbleSize{val=0}),c:showLegendKey{val=0},c:showVal{val=0},"
       "c:showCatName{val=0},c:showSerName{val=0},c:showPercent{val=0},c:showBubbleSize{val=0})"},
      {"deleted labels", "c:dLbls/c:delete{val=1}", "c:dLbls/c:delete{val=1}"},
  };
  for (const auto& c : cases) {
    const std::string plain = space("c:bar3DChart/(c:ser/(c:idx{val=0}," + c.labels + "))");
    ChartRead kept = read(plain);
    EXPECT_EQ(std::get<ChartKind::Unsupported>(kept.chart.kind).xml,
              space("c:bar3DChart/(c:ser/(c:idx{val=0}," + c.expected + "))"))
        << c.what;
    // Read again, the kept part is kept as it is.
    const std::string again =
        std::get<ChartKind::Unsupported>(read(std::get<ChartKind::Unsupported>(kept.chart.kind).xml).chart.kind).xml;
    EXPECT_EQ(again, std::get<ChartKind::Unsupported>(kept.chart.kind).xml) << c.what;
  }
}

TEST(ChartReader, PictureFillsAreReported) {
  ChartRead r = read(space("c:barChart/c:ser,c:spPr/a:blipFill/a:blip{r:embed=rId5}",
                           ",c:spPr/a:solidFill/a:srgbClr{val=FFFFFF},c:externalData{r:id=rId1}"));
  EXPECT_EQ(r.pictures, (std::vector<PictureRef>{{PictureSlot::PlotArea, "rId5"}}));
  EXPECT_EQ(r.workbook_rel, "rId1");
  EXPECT_EQ(r.notes, (std::vector<std::string>{"chart elements dropped: picture fills"}));
}

TEST(ChartReader, CachedValuesShareTheCallersBudget) {
  const std::string two_caches = space(
      "c:lineChart/(c:ser/(c:order{val=0},c:val/c:numLit/c:ptCount{val=3}),"
      "c:ser/(c:order{val=1},c:val/c:numLit/c:ptCount{val=3}))");
  ChartRead whole = read(two_caches);
  EXPECT_EQ(whole.values_kept, 6u);
  EXPECT_TRUE(whole.notes.empty());

  ChartRead cut = read(two_caches, ChartReadOptions{4});
  EXPECT_EQ(cut.values_kept, 4u);
  ASSERT_EQ(cut.chart.series.size(), 2u);
  EXPECT_EQ(std::get<DataRef::Literal>(cut.chart.series[1].values).values.size(), 1u);
  EXPECT_EQ(cut.notes, (std::vector<std::string>{"chart elements dropped: chart data beyond the size limit"}));
}

// The part's tree holds at most its element budget: the points past it are never held, and the
// loss is said as for values past the budget.
TEST(ChartReader, ElementsPastTheBudgetAreNotHeld) {
  std::string points;
  for (int i = 0; i < 8; ++i) points += ",c:pt{idx=" + std::to_string(i) + "}/c:v\"" + std::to_string(i) + "\"";
  const std::string part = space("c:lineChart/c:ser/(c:order{val=0},c:val/c:numLit/(c:ptCount{val=8}" + points + "))");
  struct Case {
    std::size_t budget;
    std::size_t numbers;
    bool cut;
  } cases[] = {{1000, 8, false}, {14, 2, true}};
  for (const auto& c : cases) {
    ChartRead r = read(part, ChartReadOptions{kPartValueLimit, c.budget});
    ASSERT_EQ(r.chart.series.size(), 1u) << c.budget;
    const auto& values = std::get<DataRef::Literal>(r.chart.series[0].values).values;
    EXPECT_EQ(values.size(), 8u) << c.budget;
    EXPECT_EQ(std::ranges::count_if(values, [](const ChartValue& v) { return std::holds_alternative<double>(v); }),
              static_cast<long>(c.numbers))
        << c.budget;
    EXPECT_EQ(r.notes.empty(), !c.cut) << c.budget;
    if (c.cut)
      EXPECT_EQ(r.notes, (std::vector<std::string>{"chart elements dropped: chart data beyond the size limit"}));
  }
}

TEST(ChartReader, ChartWideValues) {
  struct Case {
    std::string xml;
    std::function<bool(const Chart&)> holds;
    const char* what;
  };
  auto bar = [](const char* group_children, const char* space_rest = "") {
    return space("c:barChart/(" + std::string(group_children) + ")", space_rest);
  };
  const Case cases[] = {
      {bar("c:ser", ",c:style{val=49}"), [](const Chart& c) { return c.style == 2; }, "style 49"},
      {bar("c:ser", ",c:style{val=0}"), [](const Chart& c) { return c.style == 2; }, "style 0"},
      {bar("c:ser", ",mc:AlternateContent/(mc:Choice/c:style{val=110},mc:Fallback)"),
       [](const Chart& c) { return c.style == 10; }, "style from the choice"},
      {bar("c:ser", ",c:style{val=5},mc:AlternateContent/mc:Choice/c:style{val=110}"),
       [](const Chart& c) { return c.style == 5; }, "a direct style wins"},
      {bar("c:gapWidth{val=700},c:overlap{val=-150}"),
       [](const Chart& c) { return c.gap_width == 500 && c.overlap == -100; }, "gap and overlap clamped"},
      {bar("c:gapWidth{val=-5},c:overlap{val=x}"), [](const Chart& c) { return c.gap_width == 0 && !c.overlap; },
       "negative gap, unreadable overlap"},
      {space("c:doughnutChart/(c:holeSize{val=50},c:firstSliceAng{val=360})"),
       [](const Chart& c) { return !c.hole_size && c.first_slice_angle == 0; }, "hole 50, angle 360"},
      {space("c:doughnutChart/c:holeSize{val=5}"), [](const Chart& c) { return c.hole_size == 10; }, "hole 5"},
      {bar("c:varyColors", ",c:roundedCorners"), [](const Chart& c) { return c.vary_colors && !c.rounded_corners; },
       "flags without val"},
      {bar("c:ser", ",c:date1904{val=1}"), [](const Chart& c) { return c.date1904; }, "the 1904 date system"},
      {bar("c:ser", ",c:date1904"), [](const Chart& c) { return c.date1904; }, "1904 dates without val"},
      {bar("c:ser", ",c:date1904{val=0}"), [](const Chart& c) { return !c.date1904; }, "the 1900 date system"},
      {bar("c:ser", ",c:spPr/(a:noFill,a:ln/a:noFill)"), [](const Chart& c) { return !c.chart_area; },
       "the writer's transparent area"},
      {bar("c:ser", ",c:spPr/(a:noFill,a:ln/a:noFill,a:effectLst/a:outerShdw)"),
       [](const Chart& c) { return c.chart_area && c.chart_area->shadow; }, "a shadowed transparent area"},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.holds(read(c.xml).chart)) << c.what;

  // Without a plot area: the default bar chart, and the chart's own settings still read.
  ChartRead none =
      read(part("c:chartSpace/c:chart/(c:title/c:tx/c:v\"T\",c:plotVisOnly,c:dispBlanksAs{val=span},"
                "c:legend/(c:legendPos{val=tr},c:legendEntry))"));
  EXPECT_EQ(none.notes, (std::vector<std::string>{"chart without a plot area or chart group",
                                                  "chart elements dropped: legendEntry"}));
  EXPECT_EQ(none.chart.kind, ChartKind{ChartKind::Bar{}});
  EXPECT_EQ(none.chart.axes, Axes{});
  EXPECT_EQ(none.chart.display_blanks_as, DisplayBlanks::Span);
  EXPECT_EQ(none.chart.legend, (Legend{LegendPosition::TopRight, false}));
  EXPECT_TRUE(none.chart.title);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
