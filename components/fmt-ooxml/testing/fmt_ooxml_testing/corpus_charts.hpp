// Walks the chart parts of the chart decks ("cht-*.pptx") in the shared corpus, for tests that check
// something of every real chart.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "fmt_ooxml/package.hpp"

namespace fmt_ooxml_testing {

inline constexpr std::string_view kChartContentType =
    "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";

inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Calls visit(part_name, part_bytes) for every chart part, under a trace naming the deck and the
// part, and returns how many it visited. A deck that does not open is a test failure.
template <typename Visit>
std::size_t for_each_corpus_chart(Visit&& visit) {
  std::filesystem::path dir = PRISK_SOURCE_DIR "/../shared/corpus/pptx";
  EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
  if (!std::filesystem::is_directory(dir)) return 0;
  std::size_t charts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (!file.starts_with("cht-") || entry.path().extension() != ".pptx") continue;
    auto package = fmt_ooxml::package::Package::open(file_bytes(entry.path()));
    if (!package) {
      ADD_FAILURE() << file << ": " << package.error().text();
      continue;
    }
    for (const auto& [name, part] : package->parts()) {
      if (part.content_type != kChartContentType) continue;
      ++charts;
      SCOPED_TRACE(file + " " + name.text());
      visit(name.text(), part.data);
    }
  }
  return charts;
}

}  // namespace fmt_ooxml_testing
