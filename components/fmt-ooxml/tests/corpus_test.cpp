// Every deck of the shared corpus opens as a package; writing it and opening it again gives the same
// parts, content types and relationships; writing it twice gives the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fmt_ooxml/package.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::package::Package;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PackageCorpus, EveryDeckRoundTrips) {
  std::filesystem::path dir = PRISK_SOURCE_DIR "/../shared/corpus/pptx";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::size_t decks = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".pptx") continue;
    ++decks;
    SCOPED_TRACE(entry.path().filename().string());
    auto opened = Package::open(read_file(entry.path()));
    ASSERT_TRUE(opened) << opened.error().text();
    EXPECT_TRUE(opened->main_document_part());
    auto written = opened->write();
    ASSERT_TRUE(written) << written.error().text();
    auto again = Package::open(*written);
    ASSERT_TRUE(again) << again.error().text();
    EXPECT_EQ(again->parts(), opened->parts());
    EXPECT_EQ(again->content_types(), opened->content_types());
    ASSERT_NE(again->package_relationships(), nullptr);
    EXPECT_EQ(*again->package_relationships(), *opened->package_relationships());
    EXPECT_EQ(again->part_relationships(), opened->part_relationships());
    EXPECT_EQ(again->write(), written);
  }
  EXPECT_GT(decks, 0u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
