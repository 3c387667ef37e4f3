// The page's test decks are presentation documents as the backend sends them: each one must read
// with the backend's own reader, pass the checks a loaded document passes, and come back unchanged
// from a write and a read. A deck the page draws but the backend would refuse tests nothing real.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "json_testing/read_paths.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::presentation::Presentation;

std::vector<std::filesystem::path> decks() {
  std::vector<std::filesystem::path> out;
  const std::filesystem::path dir = PRISK_SOURCE_DIR "/apps/prisk/web/test/fixtures/decks";
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".json") out.push_back(entry.path());
  std::ranges::sort(out);
  return out;
}

TEST(WebDeckFixtures, EachReadsChecksAndRoundTrips) {
  const auto paths = decks();
  ASSERT_FALSE(paths.empty());
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto read = json_testing::read_both<Presentation>(text);
    ASSERT_TRUE(read.has_value()) << path << ": " << read.error().text();
    EXPECT_FALSE(read->validate().has_value()) << path << ": " << read->validate()->text();
    const auto again = json::from_text<Presentation>(json::to_text(*read));
    ASSERT_TRUE(again.has_value()) << path;
    EXPECT_TRUE(*again == *read) << path;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
