/*
 * Checks the ready-made chart built for each listed kind against an expected chart assembled by
 * hand. The kind decides the title, legend, spacing and number of series, and the references
 * follow the sample table's size. Unsupported kinds keep a chart without series, and a few samples
 * are also sent through JSON and back.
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
using cc::BarDirection;
using cc::ChartKind;
using cc::Grouping;
using model_prisk::chart::ChartData;
using model_prisk::chart::ChartShape;

cc::DataRef ref(std::string formula) { return cc::DataRef::Ref{std::move(formula), std::nullopt}; }

// A sample series as it stands after the rewrite: a name cell in row 1 and values from row 2.
cc::Series sample_series(char col, int last_row) {
  // For column B and last row 5 this gives the name cell Sheet1!$B$1 and the values
  // Sheet1!$B$2:$B$5, both without a cache.
  cc::Series s;
  s.name = cc::TextSource::Ref{std::string("Sheet1!$") + col + "$1", std::nullopt};
  s.values = ref(std::string("Sheet1!$") + col + "$2:$" + col + "$" + std::to_string(last_row));
  return s;
}

// One expected outcome. The trailing members have defaults, so a row lists them just as far as it
// needs; an unset optional means the chart must leave that setting unset as well.
struct Case {
  const char* what;
  ChartKind kind;
  int chart_series;  // series the chart ends with, in columns B, C, ...
  int last_row;      // the last data row: 5 for four categories, 4 for three
  bool titled;       // "Chart Title", else an automatic title
  bool legend;       // at the bottom
  bool vary_colors = false;
  std::optional<std::uint16_t> gap_width = std::nullopt;
  std::optional<std::int8_t> overlap = std::nullopt;
  std::optional<std::uint8_t> hole_size = std::nullopt;
};

TEST(ChartShapeSample, EveryKindGetsItsChartAndTable) {
  const std::vector<Case> cases = {
      {"clustered columns", ChartKind::Bar{BarDirection::Column, Grouping::Clustered}, 3, 5, true, true, false, 219,
       -27},
      {"standard bars", ChartKind::Bar{BarDirection::Bar, Grouping::Standard}, 3, 5, true, true, false, 219, -27},
      {"stacked columns", ChartKind::Bar{BarDirection::Column, Grouping::Stacked}, 3, 5, true, true, false, 150, 100},
      {"percent-stacked bars", ChartKind::Bar{BarDirection::Bar, Grouping::PercentStacked}, 3, 5, true, true, false,
       150, 100},
      {"line with markers", ChartKind::Line{Grouping::Stacked, true}, 3, 5, true, true},
      {"area", ChartKind::Area{}, 3, 5, true, true},
      {"combination", ChartKind::Combo{}, 3, 5, true, true},
      {"pie", ChartKind::Pie{}, 1, 5, false, true, true},
      {"doughnut", ChartKind::Doughnut{}, 1, 5, false, true, true, std::nullopt, std::nullopt, 75},
      {"scatter", ChartKind::Scatter{cc::ScatterStyle::Smooth}, 1, 4, false, false},
  };
  for (const auto& c : cases) {
    const ChartShape shape = ChartShape::sample(c.kind);

    // Starts from a default chart, so a setting the sample changes without being listed in the
    // case fails the comparison.
    cc::Chart expected;
    expected.kind = c.kind;
    expected.title = cc::ChartTitle{};
    // An automatic title is a title object without text, which differs from having no title at
    // all.
    if (c.titled) expected.title->text = cc::TextSource::Literal{"Chart Title"};
    for (int k = 0; k < c.chart_series; ++k)
      expected.series.push_back(sample_series(static_cast<char>('B' + k), c.last_row));
    expected.categories = ref("Sheet1!$A$2:$A$" + std::to_string(c.last_row));
    if (c.legend) expected.legend = cc::Legend{cc::LegendPosition::Bottom, false};
    expected.vary_colors = c.vary_colors;
    expected.gap_width = c.gap_width;
    expected.overlap = c.overlap;
    expected.hole_size = c.hole_size;
    EXPECT_EQ(shape.chart, expected) << c.what << ": " << json::to_text(shape.chart);

    // Scatter has its own table with three rows, hence last row 4; the other kinds here share the
    // table with four categories.
    ChartData table =
        std::holds_alternative<ChartKind::Scatter>(c.kind) ? ChartData::sample_scatter() : ChartData::sample();
    // Pie and doughnut keep the first of the sample's three series, and the table is cut along
    // with the chart. For the rest the size already matches.
    table.series.resize(static_cast<std::size_t>(c.chart_series));
    EXPECT_EQ(shape.data, table) << c.what;
    EXPECT_EQ(shape.workbook, std::nullopt) << c.what;
  }
}

// Canonicalisation leaves an unsupported chart alone, so its sample keeps the bare chart.
TEST(ChartShapeSample, UnsupportedKindGetsNoSeries) {
  const ChartKind kind = ChartKind::Unsupported{"surfaceChart", "<c:chartSpace/>"};
  const ChartShape shape = ChartShape::sample(kind);
  cc::Chart expected;
  expected.kind = kind;
  expected.title = cc::ChartTitle{};
  expected.title->text = cc::TextSource::Literal{"Chart Title"};
  expected.legend = cc::Legend{cc::LegendPosition::Bottom, false};
  EXPECT_EQ(shape.chart, expected) << json::to_text(shape.chart);
  // The table keeps all three series although the chart has none, because nothing aligns the two
  // for an unsupported kind.
  EXPECT_EQ(shape.data, ChartData::sample());
  EXPECT_EQ(shape.workbook, std::nullopt);
}

TEST(ChartShapeSample, ReadsBackFromItsJson) {
  // Each alternative is wrapped in ChartKind because a braced list needs one common element type.
  for (const ChartKind& kind :
       {ChartKind{ChartKind::Pie{}}, ChartKind{ChartKind::Scatter{}}, ChartKind{ChartKind::Bar{}}}) {
    const ChartShape shape = ChartShape::sample(kind);
    auto back = json::from_text<ChartShape>(json::to_text(shape));
    // Stops before the result is dereferenced; the error text is evaluated only when the read
    // failed.
    ASSERT_TRUE(back.has_value()) << back.error().text();
    EXPECT_EQ(*back, shape);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
