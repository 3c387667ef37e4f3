/*
 * Checks the test applied to a chart before an update: an unsupported kind is refused first, then
 * a style outside 1 to 48, and nullopt means the chart is accepted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core_model/chart/chart.hpp"
#include "model_prisk/chart/chart_update_check.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::chart::Chart;
using core_model::chart::ChartKind;
using model_prisk::chart::check_chart_update;

TEST(ChartShapeUpdateCheck, KindFirstThenStyle) {
  struct Case {
    ChartKind kind;
    std::uint8_t style;
    std::optional<std::string> message;
  };
  const ChartKind unsupported = ChartKind::Unsupported{"surfaceChart", "<c:chartSpace/>"};
  // Both ends, 1 and 48, are accepted, while 0 and 49 are refused. An unsupported kind with style
  // 0 breaks both rules and reports the kind.
  const std::vector<Case> cases = {
      {ChartKind::Bar{}, 1, std::nullopt},
      {ChartKind::Pie{}, 48, std::nullopt},
      {ChartKind::Line{}, 2, std::nullopt},
      {ChartKind::Bar{}, 0, "chart style 0 outside 1..48"},
      {ChartKind::Scatter{}, 49, "chart style 49 outside 1..48"},
      {ChartKind::Combo{}, 255, "chart style 255 outside 1..48"},
      {unsupported, 2, "a chart cannot become an unsupported type"},
      {unsupported, 0, "a chart cannot become an unsupported type"},
      {unsupported, 49, "a chart cannot become an unsupported type"},
  };
  for (const auto& c : cases) {
    Chart chart;
    chart.kind = c.kind;
    chart.style = c.style;
    // The cast prints the style as a number; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(check_chart_update(chart), c.message) << static_cast<int>(c.style);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
