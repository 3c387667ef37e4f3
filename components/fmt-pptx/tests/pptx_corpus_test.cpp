// Every deck of the shared corpus opens, and its warnings are the committed list: a change in what
// the reader reports about a real file shows up here for a developer to review. A deck that makes
// the reader crash, hang or trip a sanitizer fails this test (ctest's time limit catches a hang).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmt_pptx/read/read_pptx.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Each deck's name, then its warning lines indented by two spaces, or its error after "error: ".
std::string corpus_report() {
  std::vector<std::filesystem::path> decks;
  for (const auto& entry : std::filesystem::directory_iterator(PRISK_SOURCE_DIR "/../shared/corpus/pptx"))
    if (entry.path().extension() == ".pptx") decks.push_back(entry.path());
  std::ranges::sort(decks);
  std::string report;
  for (const auto& deck : decks) {
    report += deck.filename().string() + "\n";
    auto read = fmt_pptx::read::read_with_context(read_file(deck));
    if (!read) {
      report += "  error: " + read.error().text() + "\n";
      continue;
    }
    for (const auto& line : read->lines) report += "  " + line + "\n";
  }
  return report;
}

TEST(PptxCorpus, EveryDeckOpensWithTheReviewedWarnings) {
  ASSERT_TRUE(std::filesystem::is_directory(PRISK_SOURCE_DIR "/../shared/corpus/pptx"));
  const std::string report = corpus_report();
  const std::string expected = read_file(PRISK_FIXTURES "/pptx_corpus_warnings.txt");
  if (report != expected) {
    // The new list beside the build, for review and, when it is right, for committing.
    std::ofstream("pptx_corpus_warnings.actual.txt", std::ios::binary) << report;
    ADD_FAILURE() << "the corpus warnings changed; the new list is in pptx_corpus_warnings.actual.txt in the "
                     "test's working folder";
  }
  EXPECT_EQ(report.find("error: "), std::string::npos) << "every deck opens";
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
