/*
 * Checks embedded assets against the files on disk and against the lookup rules. Two tables are
 * used, the test page's and a fixture whose names are chosen to compete with each other. get is
 * tested as an exact key lookup, serve as the resolver of request paths that ends at the page when
 * nothing else fits. The last tests build tables by hand: one empty, and one with an entry whose
 * size is wrong.
 */
#include "prisk_shell/assets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace app_prisk_lib {
// Both must stay outside the unnamed namespace below, which would turn them into new functions
// with internal linkage.
const AssetTable& test_page_assets();
const AssetTable& lookup_fixture_assets();
}  // namespace app_prisk_lib

namespace app_prisk_lib {
namespace {
namespace PRISK_UNIQUE_ID {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  // Binary mode keeps the bytes free of newline translation. A file that cannot be opened reads as
  // an empty string.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of a directory is in its table under "/" + its relative path, and decompresses to
// exactly its bytes; nothing else is in the table.
void expect_table_holds(const AssetTable& table, const fs::path& root) {
  AssetProvider provider(table);
  std::set<std::string> keys;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    // generic_string separates with "/" on every platform, so assets/probe.js under the root
    // becomes "/assets/probe.js".
    std::string key = "/" + fs::relative(e.path(), root).generic_string();
    keys.insert(key);
    auto bytes = provider.get(key);
    // Ends only this helper, so a second call from the test still runs. Such assertions need a
    // function returning void.
    ASSERT_TRUE(bytes) << key;
    EXPECT_EQ(*bytes, read_file(e.path())) << key;
    // The stored size is checked apart from the bytes; find has an entry to point at because get
    // has just succeeded.
    EXPECT_EQ(table.find(key)->size, bytes->size()) << key;
  }
  // The loop shows that each file has its entry; comparing the key sets shows the reverse, that no
  // entry lacks a file.
  std::set<std::string> in_table;
  for (const AssetEntry& e : table.entries) in_table.emplace(e.key);
  EXPECT_EQ(in_table, keys);
}

TEST(EmbeddedAssets, EveryFileDecompressesWholeToItsBytes) {
  expect_table_holds(test_page_assets(), PRISK_SHELL_TESTS "/page");
  expect_table_holds(lookup_fixture_assets(), PRISK_SHELL_TESTS "/fixtures/lookup");
}

TEST(EmbeddedAssets, KeysOutsideTheTableFindNothing) {
  AssetProvider provider(lookup_fixture_assets());
  // get neither decodes, folds case nor completes a name: "/guide" and "/a%20b.txt" miss here
  // although serve resolves both in the next test.
  for (std::string_view key :
       {"", "/", "index.html", "/index.htm", "/guide", "/guide/", "/GUIDE.html", "/a%20b.txt", "/index.html/"})
    EXPECT_FALSE(provider.get(key)) << key;
}

TEST(EmbeddedAssets, RequestPathsResolveInLookupOrder) {
  AssetProvider provider(lookup_fixture_assets());
  struct Case {
    std::string_view path, key, type;
  };
  // The fixture holds both /guide.html and /guide/index.html, so the "/guide" row really decides
  // the order. "/docs" has only the second form and shows that step being reached.
  const Case cases[] = {
      {"/", "/index.html", "text/html"},
      {"", "/index.html", "text/html"},
      {"/index.html", "/index.html", "text/html"},
      {"/guide.html", "/guide.html", "text/html"},
      {"/guide", "/guide.html", "text/html"},  // ".html" before "/index.html"
      {"/guide/index.html", "/guide/index.html", "text/html"},
      {"/docs", "/docs/index.html", "text/html"},
      {"/%67uide", "/guide.html", "text/html"},  // percent-decoded first
      {"/a%20b.txt", "/a b.txt", "application/octet-stream"},
      {"/nope", "/index.html", "text/html"},  // a path naming no file gives the page
      {"/nope/deeper/still", "/index.html", "text/html"},
      {"/%zz", "/index.html", "text/html"},  // a broken escape is kept as it is
  };
  for (const Case& c : cases) {
    auto served = provider.serve(c.path);
    ASSERT_TRUE(served) << c.path;
    EXPECT_EQ(served->key, c.key) << c.path;
    EXPECT_EQ(served->content_type, c.type) << c.path;
    // Ties the two ways together: serve must give the same bytes as get under the resolved key.
    EXPECT_EQ(served->bytes, *provider.get(c.key)) << c.path;
  }
}

TEST(EmbeddedAssets, ThePageIsServedForTheRootAndForUnknownPaths) {
  AssetProvider provider(test_page_assets());
  auto page = provider.serve("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->bytes, read_file(PRISK_SHELL_TESTS "/page/index.html"));
  EXPECT_EQ(provider.serve("/nope")->bytes, page->bytes);
  EXPECT_EQ(provider.serve("/assets/probe.js")->content_type, "text/javascript");
  EXPECT_EQ(provider.serve("/assets/probe.css")->content_type, "text/css");
}

TEST(EmbeddedAssets, AnEmptyTableServesNothing) {
  // With no entries even the fallback to the page has nothing to find, so serve must come back
  // empty as well.
  AssetTable empty{};
  AssetProvider provider(empty);
  EXPECT_FALSE(provider.get("/index.html"));
  EXPECT_FALSE(provider.serve("/"));
}

TEST(EmbeddedAssets, AStreamThatDoesNotDecompressToItsSizeGivesNothing) {
  // "\x3b" is the Brotli stream of an empty file: an entry that claims more bytes is refused.
  const AssetEntry x{"/x", {"\x3b", 1}, 0}, y{"/y", {"\x3b", 1}, 5};
  // The two entries need different slots, or the second would overwrite the first. The search
  // tries seeds from 0 until the slots differ, and that seed becomes the table's single
  // displacement.
  std::uint32_t seed = 0;
  while (AssetTable::slot_of("/x", seed, 2) == AssetTable::slot_of("/y", seed, 2)) ++seed;
  AssetEntry entries[2];
  entries[AssetTable::slot_of("/x", seed, 2)] = x;
  entries[AssetTable::slot_of("/y", seed, 2)] = y;
  const std::uint32_t displacements[] = {seed};
  const AssetTable table{entries, displacements};
  AssetProvider provider(table);
  // An empty file is a found value holding "", not a miss; "/y" claims 5 bytes, gets 0 and is a
  // miss.
  EXPECT_EQ(provider.get("/x"), "");
  EXPECT_FALSE(provider.get("/y"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
