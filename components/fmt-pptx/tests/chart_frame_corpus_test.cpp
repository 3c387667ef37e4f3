// Every chart of the chart decks in the shared corpus: its chart shape, written back with its own
// data table as the source of the caches, reads back to the same chart shape; its workbook is
// generated and opens as a package.
#include <gtest/gtest.h>

#include <string>

#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_ooxml/chart/chart_writer.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml_testing/corpus_charts.hpp"
#include "fmt_pptx/chart/shape_from_chart.hpp"
#include "fmt_pptx/chart/table_data.hpp"
#include "fmt_pptx/chart/workbook_xlsx.hpp"
#include "json/json.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

TEST(ChartFrameCorpus, EveryChartKeepsItsDataThroughAWrite) {
  std::size_t charts = fmt_ooxml_testing::for_each_corpus_chart([](const std::string& name, const std::string& data) {
    auto first = fmt_ooxml::chart::read_chart_ext(data, name);
    ASSERT_TRUE(first) << first.error().text();
    auto shape = fmt_pptx::chart::shape_from_chart(first->chart, std::nullopt, first->value_formats);
    std::string written =
        fmt_ooxml::chart::write_chart_with(shape.chart, fmt_pptx::chart::TableData::create(shape), {});
    auto second = fmt_ooxml::chart::read_chart_ext(written, name);
    ASSERT_TRUE(second) << second.error().text();
    auto again = fmt_pptx::chart::shape_from_chart(second->chart, std::nullopt, second->value_formats);
    // Compared as JSON first, which shows where two shapes differ.
    EXPECT_EQ(json::to_text(again), json::to_text(shape));
    EXPECT_TRUE(again == shape);

    auto workbook = fmt_pptx::chart::workbook_xlsx(shape.data);
    ASSERT_TRUE(workbook) << workbook.error().text();
    EXPECT_TRUE(fmt_ooxml::package::Package::open(*workbook));
  });
  EXPECT_GT(charts, 0u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
