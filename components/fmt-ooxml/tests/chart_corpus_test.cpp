// Every chart part of the chart decks in the shared corpus reads, writes and reads again to an
// equal chart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_ooxml/chart/chart_writer.hpp"
#include "fmt_ooxml/package.hpp"
#include "json/json.hpp"

namespace {

using namespace fmt_ooxml::chart;

constexpr std::string_view kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ChartCorpus, EveryChartPartRoundTrips) {
  std::filesystem::path dir = PRISK_SOURCE_DIR "/../shared/corpus/pptx";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::size_t charts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (!file.starts_with("cht-") || entry.path().extension() != ".pptx") continue;
    auto package = fmt_ooxml::package::Package::open(read_file(entry.path()));
    ASSERT_TRUE(package) << file << ": " << package.error().text();
    for (const auto& [name, part] : package->parts()) {
      if (part.content_type != kChartType) continue;
      ++charts;
      SCOPED_TRACE(file + " " + name.text());
      auto first = read_chart_ext(part.data, name.text());
      ASSERT_TRUE(first) << first.error().text();
      std::string written = write_chart_with(first->chart, NoChartData{}, ChartPartOptions{});
      auto second = read_chart_ext(written, name.text());
      ASSERT_TRUE(second) << second.error().text();
      // Compared as JSON first, which shows where two charts differ.
      EXPECT_EQ(json::to_text(second->chart), json::to_text(first->chart));
      EXPECT_TRUE(second->chart == first->chart);
    }
  }
  EXPECT_GT(charts, 0u);
}

}  // namespace
