/*
 * Checks how the arguments of a launch turn into files to open: file URLs are decoded to paths,
 * arguments are narrowed to files that exist, and a queue gathers paths and sorts them by
 * extension when it is taken. Only the argument test builds files and links in a temporary
 * directory. The other tests work on the text of paths, so the names in them need not exist.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_session/launch/args.hpp"
#include "app_session/launch/launch_queue.hpp"
#include "app_session/launch/openable.hpp"
#include "app_session/launch/path_equal.hpp"
#include "temp_dir.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::launch;
using session_testing::put_file;
using session_testing::TempDir;
namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// The scheme matches in all lower or all upper case, not as `File:`, and the host may be empty or
// localhost. Decoding touches only percent escapes, so `+` and `#` stay, and `/C:/` loses its
// leading slash. A broken escape, a decoded path that is not UTF-8, or an absent path gives no
// result.
TEST(FileUrlPath, LocalUrlsOnly) {
  struct Case {
    std::string_view url;
    std::optional<std::string_view> path;
  } cases[] = {
      {"file:///tmp/My%20Deck.pptx", "/tmp/My Deck.pptx"},
      {"file://localhost/tmp/a.pptx", "/tmp/a.pptx"},
      {"FILE:///tmp/a+b%3f%3F#1.pptx", "/tmp/a+b??#1.pptx"},
      {"file:///C:/Deck.pptx", "C:/Deck.pptx"},
      {"file:///%C3%A9.pptx", "/\xc3\xa9.pptx"},
      {"file:///tmp/100%.pptx", std::nullopt},
      {"file:///tmp/a%2", std::nullopt},
      {"file:///%FF.pptx", std::nullopt},
      {"file://localhost", std::nullopt},
      {"file://", std::nullopt},
      {"file://server/share/a.pptx", std::nullopt},
      {"file://localhostx/a.pptx", std::nullopt},
      {"File:///tmp/a.pptx", std::nullopt},
      {"/tmp/a.pptx", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto path = file_url_path(c.url);
    // Ends the test on a mismatch, because the comparison below dereferences c.path and needs both
    // sides to hold a value.
    ASSERT_EQ(path.has_value(), c.path.has_value()) << c.url;
    if (path) {
      // native() compares the exact spelling; equality of fs::path would take `a//b` and `a/b` as
      // the same.
      EXPECT_EQ(path->native(), *c.path) << c.url;
    }
  }
}

TEST(PathsFromArgs, ExistingFilesInArgumentOrder) {
  TempDir tmp;
  put_file(tmp / "deck.pptx", "");
  put_file(tmp / "My Deck.pptx", "");
  // A name that is not UTF-8 is accepted as a plain argument, unlike the same byte escaped in a
  // file URL.
  put_file(tmp / "\xff.pptx", "");
  fs::create_directories(tmp / "folder.pptx");
  fs::create_symlink(tmp / "deck.pptx", tmp / "link.pptx");
  fs::create_symlink(tmp / "folder.pptx", tmp / "dirlink.pptx");
  const std::vector<std::string> args = {"velkora-prisk",
                                         "--smoke",
                                         "",
                                         "-x",
                                         "deck.pptx",
                                         "folder.pptx",
                                         "missing.pptx",
                                         "dirlink.pptx",
                                         "file://" + (tmp / "My%20Deck.pptx").string(),
                                         "link.pptx",
                                         "\xff.pptx",
                                         (tmp / "deck.pptx").string(),
                                         "File:///deck.pptx"};
  // Relative names resolve against the directory passed in. A link to a file keeps its own name,
  // folders and links to folders drop out, and deck.pptx comes back twice because repeats are not
  // removed here.
  EXPECT_EQ(paths_from_args(args, tmp.path()),
            (Paths{tmp / "deck.pptx", tmp / "My Deck.pptx", tmp / "link.pptx", tmp / "\xff.pptx", tmp / "deck.pptx"}));
  // The first element counts as the program name, so it gives nothing even though this file
  // exists.
  EXPECT_EQ(paths_from_args(std::vector<std::string>{(tmp / "deck.pptx").string()}, tmp.path()), Paths{});
}

TEST(Openable, ByExtensionIgnoringAsciiCase) {
  // Only the last extension counts, and a trailing slash is ignored. A name that is just `.pptx`
  // is all stem and has no extension, as in std::filesystem.
  struct Case {
    std::string_view path;
    bool openable;
  } cases[] = {
      {"Deck.PPTX", true}, {"/d/a.b.pptx", true}, {"/d/x.pptx/", true}, {".pptx", false},
      {"/d/.pptx", false}, {"deck", false},       {"deck.", false},     {"deck.pptx.bak", false},
      {"..", false},       {"/d/..", false},      {"deck.ppt", false},  {"deck.\xff", false},
  };
  for (const auto& c : cases) EXPECT_EQ(openable(c.path, pptx_extensions), c.openable) << c.path;
}

TEST(SamePath, ComponentsWithoutResolving) {
  // Doubled slashes, a trailing slash and an inner `.` make no difference, but a leading `.` does.
  // `..` is compared as an ordinary component: if /a is a link, /a/../b need not be /b.
  struct Case {
    std::string_view a, b;
    bool same;
  } cases[] = {
      {"/a//b/", "/a/b", true}, {"/a/./b", "/a/b", true}, {"./a", "./a/", true},
      {"./a", "a", false},      {"/a/../b", "/b", false}, {"/a", "a", false},
  };
  for (const auto& c : cases) EXPECT_EQ(same_path(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

TEST(LaunchQueue, PushKeepsOnePathAndTakeSortsThem) {
  LaunchQueue queue;
  EXPECT_TRUE(queue.is_empty());
  EXPECT_FALSE(queue.has_openable(pptx_extensions));
  EXPECT_TRUE(queue.push(Paths{"/q/a.txt", "/q/b.pptx", "/q/b.pptx", "/q/c.pptx"}));
  // Both are other spellings of queued paths, so nothing is added and push returns false.
  EXPECT_FALSE(queue.push(Paths{"/q//b.pptx", "/q/./c.pptx/"}));
  EXPECT_TRUE(queue.has_openable(pptx_extensions));
  // Looking removes nothing: b.pptx is still there for the take that follows.
  EXPECT_EQ(queue.first_openable(pptx_extensions), fs::path("/q/b.pptx"));
  // The first openable path stands alone, the other openable ones follow in queue order, and the
  // rest come last.
  EXPECT_EQ(queue.take(pptx_extensions, OpenFirst::Yes), (Taken{"/q/b.pptx", {"/q/c.pptx"}, {"/q/a.txt"}}));
  EXPECT_TRUE(queue.is_empty());
  EXPECT_EQ(queue.take(pptx_extensions, OpenFirst::Yes), Taken{});

  EXPECT_TRUE(queue.push(Paths{"/q/a.txt", "/q/b.pptx", "/q/c.pptx", "/q/d.key"}));
  // With OpenFirst::No the openable b.pptx and c.pptx come back in no field, yet the queue is
  // emptied, so they cannot be taken later.
  EXPECT_EQ(queue.take(pptx_extensions, OpenFirst::No), (Taken{std::nullopt, {}, {"/q/a.txt", "/q/d.key"}}));
  EXPECT_TRUE(queue.is_empty());
  EXPECT_TRUE(queue.push(Paths{"/q/b.pptx"}));  // a taken path may be queued again
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
