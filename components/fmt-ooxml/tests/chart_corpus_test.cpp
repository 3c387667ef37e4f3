// Every chart part of the chart decks in the shared corpus reads, writes and reads again to an
// equal chart.
#include <gtest/gtest.h>

#include <string>

#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_ooxml/chart/chart_writer.hpp"
#include "fmt_ooxml_testing/corpus_charts.hpp"
#include "json/json.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_ooxml::chart;

TEST(ChartCorpus, EveryChartPartRoundTrips) {
  std::size_t charts = fmt_ooxml_testing::for_each_corpus_chart([](const std::string& name, const std::string& data) {
    auto first = read_chart_ext(data, name);
    ASSERT_TRUE(first) << first.error().text();
    std::string written = write_chart_with(first->chart, NoChartData{}, ChartPartOptions{});
    auto second = read_chart_ext(written, name);
    ASSERT_TRUE(second) << second.error().text();
    // Compared as JSON first, which shows where two charts differ.
    EXPECT_EQ(json::to_text(second->chart), json::to_text(first->chart));
    EXPECT_TRUE(second->chart == first->chart);
  });
  EXPECT_GT(charts, 0u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
