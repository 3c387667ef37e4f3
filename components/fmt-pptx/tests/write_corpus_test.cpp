// Every corpus deck survives a write: the written package is sound, reading it back gives the same
// presentation, and writing that gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/write/write_pptx.hpp"
#include "json/codec.hpp"
#include "package_soundness.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

std::string read_file(const std::filesystem::path& path) {
  // Binary mode keeps the zip bytes untouched on platforms that translate line ends. A file that
  // can't be opened gives an empty string rather than an error, which then shows up as a failed
  // read in the test.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(WriteCorpus, EveryDeckReadsBackEqualAndWritesTheSameBytes) {
  const std::filesystem::path dir = PRISK_SOURCE_DIR "/../shared/corpus/pptx";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  std::vector<std::filesystem::path> decks;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".pptx") decks.push_back(entry.path());
  // Directory iteration has no specified order; sorting makes every run visit the decks in the
  // same sequence.
  std::ranges::sort(decks);
  for (const auto& deck : decks) {
    const auto name = deck.filename().string();
    auto first = fmt_pptx::read::read_with_context(read_file(deck));
    // An ASSERT leaves the whole test, so a deck that can't be read or written stops the run,
    // while a difference found further down lets the remaining decks be checked.
    ASSERT_TRUE(first) << name;
    auto bytes = fmt_pptx::write::write_with_context(first->presentation, first->context);
    ASSERT_TRUE(bytes) << name << ": " << bytes.error().text();
    fmt_pptx_testing::expect_sound(*bytes, name);
    auto second = fmt_pptx::read::read_with_context(*bytes);
    ASSERT_TRUE(second) << name << ": " << second.error().text();
    if (second->presentation != first->presentation) {
      ADD_FAILURE() << name << " reads back different:\n"
                    << json::to_text(first->presentation) << "\n"
                    << json::to_text(second->presentation);
      // Bytes written from a presentation that already differs would only repeat this failure.
      continue;
    }
    auto again = fmt_pptx::write::write_with_context(second->presentation, second->context);
    ASSERT_TRUE(again) << name;
    EXPECT_TRUE(*again == *bytes) << name << " writes different bytes the second time";
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
