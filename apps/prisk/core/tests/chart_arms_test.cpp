// The chart commands: new charts of the basic kinds, data tables, whole chart models, and the
// read-only charts a file brings.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using core_model::chart::ChartKind;
using model_prisk::chart::ChartData;
using model_prisk::chart::ChartShape;
using prisk_core::command::InsertChart;
using prisk_core::command::SetChartData;
using prisk_core::command::UpdateChart;

// The lookup by id is dereferenced unchecked and std::get throws when the shape holds another
// kind, so pass only the id of an existing chart. The result refers into the document: take it
// after a command has run, not before.
const ChartShape& chart_of(const PriskDocument& d, std::uint64_t id) {
  return std::get<model_prisk::shape::ShapeKind::Chart>(d.presentation.find_shape(NodeId{id})->shape->kind).get();
}

TEST(InsertChartTest, BasicKindsTwoThirdsOfTheSlide) {
  // Combo and Unsupported are left out because InsertChart refuses them, as the Refusals test
  // shows.
  const ChartKind kinds[] = {ChartKind::Bar{}, ChartKind::Line{},     ChartKind::Area{},
                             ChartKind::Pie{}, ChartKind::Doughnut{}, ChartKind::Scatter{}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.index());
    auto d = document_of(with_slides(1));
    // With no transform given, the command must work out the box itself. expect_applies also
    // undoes and redoes the insertion, so the checks below see the redone shape.
    ASSERT_TRUE(expect_applies(d, InsertChart{NodeId{1}, kind, std::nullopt, -1}));
    const Shape& shape = d.presentation.slides[0].shapes.back();
    // Two thirds of each side, centred: on a slide of 12192000 by 6858000 the width is 8128000 and
    // the left edge (12192000 - 8128000) / 2 = 2032000, while the height is 4572000 and the top
    // edge 1143000.
    EXPECT_EQ(shape.transform, (Transform{2032000, 1143000, 8128000, 4572000}));
    // The number in the name is the shape's own id, so the expected text is built from the id that
    // was handed out.
    EXPECT_EQ(shape.name, "Chart " + std::to_string(shape.id.value));
    EXPECT_FALSE(shape.lock_aspect);
    EXPECT_EQ(chart_of(d, shape.id.value), ChartShape::sample(kind));
  }
  // A narrower slide shows that the box follows the slide size and is not fixed: 9144000 gives a
  // width of 6096000 and a left edge of 1524000, while the vertical numbers stay because the
  // height is the same.
  Presentation p = with_slides(1);
  p.slide_size = {9144000, 6858000};
  auto d = document_of(std::move(p));
  ASSERT_TRUE(expect_applies(d, InsertChart{NodeId{1}, ChartKind::Bar{}, std::nullopt, -1}));
  EXPECT_EQ(d.presentation.slides[0].shapes.back().transform, (Transform{1524000, 1143000, 6096000, 4572000}));
}

// Charts 4 (a bar chart with a workbook kept from a file) and 5 (a kind the reader keeps as XML),
// and a rectangle 6.
PriskDocument with_charts() {
  Presentation p = with_slides(1);
  auto bar = ChartShape::sample(ChartKind::Bar{});
  // Only the reference is set here and no bytes are added for it. The tests look at whether a
  // command keeps or clears this id.
  bar.workbook = core_model::media::MediaId{1};
  auto unsupported = ChartShape::sample(ChartKind::Bar{});
  // Only the kind changes, and the sample's data stays, so a refusal on chart 5 comes from its
  // kind and not from broken content.
  unsupported.chart.kind = ChartKind::Unsupported{"surface", "<c:chartSpace/>"};
  std::uint64_t id = 4;
  // The order of this list fixes the ids: bar becomes 4 and unsupported becomes 5, which the tests
  // rely on.
  for (auto* chart : {&bar, &unsupported}) {
    Shape s = Shape::chart(*chart, Transform{0, 0, 100, 100});
    s.id = NodeId{id++};
    p.slides[0].shapes.push_back(std::move(s));
  }
  p.slides[0].shapes.push_back(rectangle(6, 0, 0));
  // The ids above were set by hand, so the counter has to move past the highest of them, 6, or a
  // later insertion could be given an id already in use.
  p.next_id = 7;
  return document_of(std::move(p));
}

TEST(ChartEditsTest, DataNormalisedAndTheWorkbookDropped) {
  auto d = with_charts();
  // Two categories set the length for each series: "long" has three values and loses the last,
  // "short" has one and is padded with an empty value.
  ChartData data{{"a", "b"}, {{"long", {1.0, 2.0, 3.0}, std::nullopt}, {"short", {4.0}, std::nullopt}}};
  ASSERT_TRUE(expect_applies(d, SetChartData{NodeId{4}, data}));
  const auto& chart = chart_of(d, 4);
  EXPECT_EQ(chart.data.series[0].values, (std::vector<std::optional<double>>{1.0, 2.0}));
  EXPECT_EQ(chart.data.series[1].values, (std::vector<std::optional<double>>{4.0, std::nullopt}));
  EXPECT_EQ(chart.workbook, std::nullopt);
  // The chart model keeps its own list of series beside the data, and it must follow the new
  // data's count of two.
  EXPECT_EQ(chart.chart.series.size(), 2U);
}

TEST(ChartEditsTest, UpdateKeepsDataAndWorkbook) {
  // Both ends of the accepted style range. The values just outside, 0 and 49, are among the
  // refusals.
  for (int style : {1, 48}) {
    auto d = with_charts();
    // This copies the model alone, without data or workbook, which is also all that UpdateChart
    // carries. The command must therefore leave the other two as they were.
    auto chart = chart_of(d, 4).chart;
    // Changing the type afterwards is the way to a combo chart, since inserting one is refused.
    chart.kind = ChartKind::Combo{};
    chart.style = static_cast<std::uint8_t>(style);
    ASSERT_TRUE(expect_applies(d, UpdateChart{NodeId{4}, chart}));
    EXPECT_TRUE(std::holds_alternative<ChartKind::Combo>(chart_of(d, 4).chart.kind));
    EXPECT_EQ(chart_of(d, 4).workbook, core_model::media::MediaId{1});
    EXPECT_EQ(chart_of(d, 4).data, ChartShape::sample(ChartKind::Bar{}).data);
  }
}

TEST(ChartCommandsTest, Refusals) {
  // One document serves all the cases: expect_refused checks that each refusal leaves the
  // presentation as it was but for the id counters, so no case affects the next.
  auto d = with_charts();
  // Starts from the valid model of chart 4 and changes only kind and style, so a case has no other
  // fault in its model. The cases aimed at shapes 5 and 9 use it too, and there the target causes
  // the refusal.
  const auto chart_with = [&](ChartKind kind, std::uint8_t style) {
    auto chart = chart_of(d, 4).chart;
    chart.kind = std::move(kind);
    chart.style = style;
    return chart;
  };
  ChartData many_series;
  // One more than the 255 allowed. The series are empty, so their number is the only fault.
  many_series.series.resize(256);
  ChartData many_categories;
  // One more than the 4096 allowed, with no series at all.
  many_categories.categories.resize(4097);
  // The series is named because the message quotes that name.
  ChartData not_finite{{"a"}, {{"s", {std::numeric_limits<double>::infinity()}, std::nullopt}}};
  const struct {
    const char* what;
    PriskCommand command;
    PriskError error;
  } cases[] = {
      {"unknown slide", InsertChart{NodeId{9}, ChartKind::Pie{}, std::nullopt, -1},
       PriskError{PriskError::UnknownSlide{NodeId{9}}}},
      {"combo", InsertChart{NodeId{1}, ChartKind::Combo{}, std::nullopt, -1},
       invalid_command("insert a chart of a basic type (combo charts: change its type afterwards)")},
      {"unsupported", InsertChart{NodeId{1}, ChartKind::Unsupported{}, std::nullopt, -1},
       invalid_command("insert a chart of a basic type (combo charts: change its type afterwards)")},
      {"negative size", InsertChart{NodeId{1}, ChartKind::Pie{}, Transform{0, 0, -1, 1}, -1},
       invalid_command("shape size must not be negative")},
      {"256 series", SetChartData{NodeId{4}, many_series}, invalid_command("more than 255 series")},
      {"4097 categories", SetChartData{NodeId{4}, many_categories}, invalid_command("more than 4096 categories")},
      {"infinite value", SetChartData{NodeId{4}, not_finite},
       invalid_command(R"(series "s" has a value that is not finite)")},
      {"data of a read-only chart", SetChartData{NodeId{5}, {}}, invalid_command("this chart type is read-only")},
      {"model of a read-only chart", UpdateChart{NodeId{5}, chart_with(ChartKind::Bar{}, 2)},
       invalid_command("this chart type is read-only")},
      {"becoming unsupported", UpdateChart{NodeId{4}, chart_with(ChartKind::Unsupported{}, 2)},
       invalid_command("a chart cannot become an unsupported type")},
      {"style 0", UpdateChart{NodeId{4}, chart_with(ChartKind::Bar{}, 0)},
       invalid_command("chart style 0 outside 1..48")},
      {"style 49", UpdateChart{NodeId{4}, chart_with(ChartKind::Bar{}, 49)},
       invalid_command("chart style 49 outside 1..48")},
      {"not a chart", SetChartData{NodeId{6}, {}}, invalid_command("shape 6 is not a chart")},
      {"no such shape", UpdateChart{NodeId{9}, chart_with(ChartKind::Bar{}, 2)},
       PriskError{PriskError::UnknownShape{NodeId{9}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_refused(d, c.command, c.error);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
