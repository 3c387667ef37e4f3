/*
 * Checks how a chart is rewritten to match its data table. Categories go to column A of Sheet1
 * from row 2, and series k takes the k-th column from B, with its name in row 1 and its values
 * below. Chart series are cut or added until their number equals the table's, and formatting on
 * surviving ones is kept. The tests build a shape with foreign references, run the rewrite and
 * compare it with an expected shape, so an unintended change shows up too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core_model/chart/chart.hpp"
#include "json/json.hpp"
#include "model_prisk/chart/chart_shape.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

namespace cc = core_model::chart;
using cc::ChartKind;
using core_model::media::MediaId;
using model_prisk::chart::ChartData;
using model_prisk::chart::ChartSeriesData;
using model_prisk::chart::ChartShape;

// The second member is the cache of cell values; leaving it empty matches what the rewrite
// produces.
cc::DataRef ref(std::string formula) { return cc::DataRef::Ref{std::move(formula), std::nullopt}; }
cc::TextSource name_ref(std::string formula) { return cc::TextSource::Ref{std::move(formula), std::nullopt}; }

// The fill gives the point some content besides its index, so comparing whole points also shows
// that formatting survived.
cc::DataPoint point(std::uint32_t idx) {
  cc::DataPoint p;
  p.idx = idx;
  p.fill = cc::Fill::None{};
  return p;
}

// A series as a file might hold it: references into another sheet with caches, its own
// categories, and formatting (a line width telling the series apart) that must survive.
cc::Series formatted(int k) {
  cc::Series s;
  s.name = cc::TextSource::Ref{"Data!$Q$" + std::to_string(k), "old name"};
  s.values = cc::DataRef::Ref{"Data!$R$1:$R$9", std::vector<cc::ChartValue>{1.0, cc::Blank{}}};
  s.categories = ref("Data!$A$1:$A$9");
  s.line = cc::LineFormat{};
  // Widths run 1000, 2000, 3000 and so on, so a series that moved or was swapped fails the
  // comparison.
  s.line->width = 1000 * (k + 1);
  s.smooth = false;
  return s;
}

// What canonicalisation makes of formatted(k) in column `col` with data rows 2 to `last`.
cc::Series rewritten(int k, char col, std::size_t last) {
  // Starting from formatted(k) carries the line and smoothing over unchanged; just the name,
  // values and own categories are replaced, and the old caches go with them.
  cc::Series s = formatted(k);
  s.name = name_ref(std::string("Sheet1!$") + col + "$1");
  // A single data row collapses to one cell: column B gives Sheet1!$B$2 for last 2, but
  // Sheet1!$B$2:$B$5 for last 5.
  s.values = ref(std::string("Sheet1!$") + col + "$2" +
                 (last == 2 ? "" : ":$" + std::string(1, col) + "$" + std::to_string(last)));
  s.categories.reset();
  return s;
}

// Each series has one value regardless of the categories, which leaves normalisation cells to add
// or remove unless there is exactly one category.
ChartData table(std::size_t categories, std::size_t series) {
  ChartData t;
  for (std::size_t i = 0; i < categories; ++i) t.categories.push_back("c" + std::to_string(i));
  for (std::size_t k = 0; k < series; ++k) t.series.push_back({"S" + std::to_string(k), {1.0}, std::nullopt});
  return t;
}

ChartShape shape_with(int chart_series, ChartData data) {
  ChartShape shape;
  shape.chart.kind = ChartKind::Line{};
  shape.chart.title = cc::ChartTitle{};
  shape.chart.title->text = cc::TextSource::Literal{"Sales"};
  shape.chart.legend = cc::Legend{cc::LegendPosition::Right, true};
  // A literal category list, so a test can tell whether the chart's categories were replaced by a
  // reference.
  shape.chart.categories = cc::DataRef::Literal{{std::string("x")}};
  for (int k = 0; k < chart_series; ++k) shape.chart.series.push_back(formatted(k));
  shape.data = std::move(data);
  shape.workbook = MediaId{4};
  return shape;
}

TEST(ChartShapeCanonicalize, ExtraChartSeriesAreDroppedFromTheEnd) {
  ChartShape shape = shape_with(5, table(4, 2));
  // Copied before the rewrite, so whatever is not overwritten below is expected to stay unchanged.
  ChartShape expected = shape;
  shape.canonicalize();

  // Four categories fill rows 2 to 5, which makes 5 the last row in both columns.
  expected.chart.series = {rewritten(0, 'B', 5), rewritten(1, 'C', 5)};
  expected.chart.categories = ref("Sheet1!$A$2:$A$5");
  for (auto& s : expected.data.series) s.values = {1.0, std::nullopt, std::nullopt, std::nullopt};
  // Title, legend, kind and the workbook id are not the rewrite's business.
  EXPECT_EQ(shape, expected) << json::to_text(shape.chart);
}

// Added series copy kind and axis from the last existing one, not its line or smoothing. The first
// series is a bar precisely so that copying from the wrong end would show.
TEST(ChartShapeCanonicalize, AddedSeriesPlotLikeTheLastOne) {
  ChartShape shape = shape_with(2, table(3, 4));
  shape.chart.series[0].kind = ChartKind::Bar{};
  shape.chart.series[1].kind = ChartKind::Line{cc::Grouping::Standard, true};
  shape.chart.series[1].axis = cc::AxisGroup::Secondary;
  shape.canonicalize();

  ASSERT_EQ(shape.chart.series.size(), 4u);
  EXPECT_EQ(shape.chart.series[1].line, formatted(1).line);
  for (std::size_t k : {2u, 3u}) {
    // k counts from zero, so 2 and 3 land in columns D and E. The cast is needed because the sum
    // is wider than char.
    const char col = static_cast<char>('B' + k);
    cc::Series added;
    added.name = name_ref(std::string("Sheet1!$") + col + "$1");
    added.values = ref(std::string("Sheet1!$") + col + "$2:$" + col + "$4");
    added.kind = ChartKind::Line{cc::Grouping::Standard, true};
    added.axis = cc::AxisGroup::Secondary;
    EXPECT_EQ(shape.chart.series[k], added) << k;
  }
}

// With no series to copy from, kind stays unset and the axis is primary.
TEST(ChartShapeCanonicalize, SeriesAddedToAnEmptyChartArePlain) {
  ChartShape shape = shape_with(0, table(1, 2));
  shape.canonicalize();
  ASSERT_EQ(shape.chart.series.size(), 2u);
  cc::Series first;
  first.name = name_ref("Sheet1!$B$1");
  first.values = ref("Sheet1!$B$2");
  EXPECT_EQ(shape.chart.series[0], first);
  EXPECT_EQ(shape.chart.series[1].kind, std::nullopt);
  EXPECT_EQ(shape.chart.series[1].axis, cc::AxisGroup::Primary);
  EXPECT_EQ(shape.chart.categories, ref("Sheet1!$A$2"));
}

// A literal name is kept, while a missing or referenced one is pointed at the header cell. Literal
// values get no such exemption and become a reference.
TEST(ChartShapeCanonicalize, LiteralNamesStayOtherNamesPointAtRowOne) {
  ChartShape shape = shape_with(3, table(2, 3));
  shape.chart.series[0].name = cc::TextSource::Literal{"Kept"};
  shape.chart.series[1].name.reset();
  shape.chart.series[2].values = cc::DataRef::Literal{{1.0, 2.0}};
  shape.canonicalize();
  EXPECT_EQ(shape.chart.series[0].name, cc::TextSource{cc::TextSource::Literal{"Kept"}});
  EXPECT_EQ(shape.chart.series[1].name, name_ref("Sheet1!$C$1"));
  EXPECT_EQ(shape.chart.series[2].name, name_ref("Sheet1!$D$1"));
  EXPECT_EQ(shape.chart.series[2].values, ref("Sheet1!$D$2:$D$3"));
}

// A point survives when its index is below the number of data rows. With four categories, {7, 0,
// 4, 3} becomes {0, 3}: index 4 is already one too far, and the survivors keep their order.
TEST(ChartShapeCanonicalize, DataPointsBeyondTheRowsAreDropped) {
  struct Case {
    std::size_t categories;
    std::vector<std::uint32_t> before, after;
    std::optional<cc::DataRef> chart_categories;
    const char* values;
  };
  const std::vector<Case> cases = {
      {4, {0, 3, 7}, {0, 3}, ref("Sheet1!$A$2:$A$5"), "Sheet1!$B$2:$B$5"},
      {4, {7, 0, 4, 3}, {0, 3}, ref("Sheet1!$A$2:$A$5"), "Sheet1!$B$2:$B$5"},
      // Without categories the data still takes one row: point 0 survives.
      {0, {0, 1, 2}, {0}, std::nullopt, "Sheet1!$B$2"},
      {1, {1, 0}, {0}, ref("Sheet1!$A$2"), "Sheet1!$B$2"},
  };
  for (const auto& c : cases) {
    ChartShape shape = shape_with(1, table(c.categories, 1));
    for (auto idx : c.before) shape.chart.series[0].data_points.push_back(point(idx));
    shape.canonicalize();
    std::vector<cc::DataPoint> kept;
    for (auto idx : c.after) kept.push_back(point(idx));
    EXPECT_EQ(shape.chart.series[0].data_points, kept) << c.categories;
    EXPECT_EQ(shape.chart.categories, c.chart_categories) << c.categories;
    EXPECT_EQ(shape.chart.series[0].values, ref(c.values)) << c.categories;
  }
}

// Even when no series remain, the categories are still referenced, rows 2 to 3 for two entries.
TEST(ChartShapeCanonicalize, NoDataSeriesLeavesNoChartSeries) {
  ChartShape shape = shape_with(3, table(2, 0));
  shape.canonicalize();
  EXPECT_TRUE(shape.chart.series.empty());
  EXPECT_EQ(shape.chart.categories, ref("Sheet1!$A$2:$A$3"));
}

// The references and the surplus chart series stay untouched, but the table's single value is
// still padded to three cells.
TEST(ChartShapeCanonicalize, UnsupportedChartOnlyGetsItsTableNormalised) {
  ChartShape shape = shape_with(2, table(3, 1));
  shape.chart.kind = ChartKind::Unsupported{"surfaceChart", "<c:chartSpace/>"};
  ChartShape expected = shape;
  shape.canonicalize();
  expected.data.series[0].values = {1.0, std::nullopt, std::nullopt};
  EXPECT_EQ(shape, expected);
}

// The rewrite must be idempotent, otherwise repeated calls would keep altering a shape.
TEST(ChartShapeCanonicalize, RunningTwiceChangesNothing) {
  ChartShape shape = shape_with(4, table(3, 2));
  shape.canonicalize();
  const ChartShape once = shape;
  shape.canonicalize();
  EXPECT_EQ(shape, once);
}

TEST(ChartShapeSetData, ReplacesTheTableAndForgetsTheWorkbook) {
  ChartShape shape = shape_with(1, table(2, 1));
  ChartData next = table(3, 2);
  next.series[1].format_code = "0%";
  shape.set_data(next);

  // Normalised after the call: the shape was given the raw table and has to do the padding itself.
  next.normalize();
  EXPECT_EQ(shape.data, next);
  EXPECT_EQ(shape.workbook, std::nullopt);
  ASSERT_EQ(shape.chart.series.size(), 2u);
  EXPECT_EQ(shape.chart.series[0], rewritten(0, 'B', 4));
  EXPECT_EQ(shape.chart.categories, ref("Sheet1!$A$2:$A$4"));
  // A cleared workbook must vanish from the JSON too, not appear as null.
  const std::string text = json::to_text(shape);
  EXPECT_EQ(text.find("\"workbook\""), std::string::npos) << text;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
