/*
 * Exercises the directory store, the private folder and the choice of data directory on a real
 * file system. Results are checked both through the storage calls and by looking at the files
 * directly, so a wrong mode or a leftover temporary file shows up. The umask belongs to the whole
 * process, so the permission tests save it, set it to 0 around their own setup and checks, and put
 * it back once their cases have run.
 */
#include "app_session/session/dir_storage.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app_session/session/data_dir.hpp"
#include "app_session/session/names.hpp"
#include "app_session/session/private_dir.hpp"
#include "temp_dir.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::session;
using session_testing::file_text;
using session_testing::ok;
using session_testing::put_file;
using session_testing::TempDir;
namespace fs = std::filesystem;

TEST(SessionNames, DocumentIdsAndStorageNames) {
  // The longest id allowed; the table adds one byte to it to cross the limit.
  const std::string id64(64, 'a');
  struct Case {
    std::string id;
    bool valid;
    std::string_view text;  // of the error when invalid
  } ids[] = {
      {"x", true, ""},
      {id64, true, ""},
      {"Ab-9_z", true, ""},
      {id64 + "a", false, ""},
      {"", false, R"(invalid document id "")"},
      {"a.b", false, R"(invalid document id "a.b")"},
      {"a/b", false, R"(invalid document id "a/b")"},
      {"a b", false, R"(invalid document id "a b")"},
      {"d\xc3\xa9j\xc3\xa0", false, "invalid document id \"d\xc3\xa9j\xc3\xa0\""},
      {"tab\there\"", false, R"(invalid document id "tab\there\"")"},
  };
  for (const auto& c : ids) {
    const auto name = recovery_name(c.id);
    ASSERT_EQ(name.has_value(), c.valid) << c.id;
    if (c.valid) {
      EXPECT_EQ(*name, "recovery-" + c.id + ".json");
    } else {
      EXPECT_EQ(name.error().kind, SessionErrorKind::InvalidId);
      EXPECT_EQ(name.error().subject, c.id);
      // The 65-byte id has no expected text in the table, so only its kind and subject are
      // checked.
      if (!c.text.empty()) {
        // Accented letters come back as the raw UTF-8 bytes, while a tab and a quote come back
        // escaped.
        EXPECT_EQ(name.error().text(), c.text);
      }
    }
  }

  // Invalid names are refused before the file system is touched: the directory does not exist.
  DirStorage storage("/nonexistent/app-common-test");
  struct NameCase {
    std::string_view name;
    bool valid;
  } names[] = {
      {"recent.json", true}, {"a.b.c.json", true}, {"A-z_0", true},           {"", false},
      {".hidden", false},    {"a/b", false},       {"../recent.json", false}, {"a b", false},
  };
  for (const auto& c : names) {
    EXPECT_EQ(is_storage_name(c.name), c.valid) << c.name;
    if (c.valid) continue;
    // The three calls return different expected types; reducing each to its error lets one loop
    // check them all.
    const auto error_of = [](const auto& r) { return r ? SessionError{} : r.error(); };
    for (const auto& r :
         {error_of(storage.read(c.name)), error_of(storage.write(c.name, "x")), error_of(storage.remove(c.name))}) {
      EXPECT_EQ(r.kind, SessionErrorKind::InvalidName) << c.name;
      EXPECT_EQ(r.text(), "invalid storage name \"" + std::string(c.name) + "\"");
    }
  }
}

TEST(DirStorage, MissingDirectoryIsEmptyAndTheFirstWriteCreatesIt) {
  TempDir tmp;
  // Three levels are missing, so the first write has to make the parents as well as the folder
  // itself.
  DirStorage storage(tmp / "a" / "b" / "c");
  EXPECT_EQ(ok(storage.read("recent.json")), std::nullopt);
  EXPECT_EQ(ok(storage.names()), std::vector<std::string>{});
  // Removing counts as done even when the directory itself is missing.
  EXPECT_TRUE(storage.remove("recent.json"));

  ASSERT_TRUE(storage.write("recent.json", "[]"));
  EXPECT_EQ(ok(storage.read("recent.json")), "[]");
  ASSERT_TRUE(storage.write("recent.json", "[1]"));
  EXPECT_EQ(file_text(tmp / "a/b/c/recent.json"), "[1]");
  // The temporary name is "." + name + ".tmp"; a completed write must leave nothing there.
  EXPECT_FALSE(fs::exists(tmp / "a/b/c/.recent.json.tmp"));
  ASSERT_TRUE(storage.remove("recent.json"));
  EXPECT_EQ(ok(storage.read("recent.json")), std::nullopt);
}

TEST(DirStorage, ListsOnlyRegularFilesWithStorageNames) {
  TempDir tmp;
  put_file(tmp / "recent.json", "[]");
  put_file(tmp / "recovery-a.json", "{}");
  // Everything from here on must be left out of the listing, each for its own reason: a leading
  // dot, a space, a byte outside ASCII, a folder, and a link, although the link's target is a
  // regular file.
  put_file(tmp / ".recovery-b.json.tmp", "{}");
  put_file(tmp / "bad name.json", "{}");
  put_file(tmp / "\xff.json", "{}");
  // The file inside makes "recovery-d.json" a folder, so a valid name alone is not enough to be
  // listed.
  put_file(tmp / "recovery-d.json" / "inside", "{}");
  fs::create_symlink(tmp / "recent.json", tmp / "link.json");
  auto names = DirStorage(tmp.path()).names();
  ASSERT_TRUE(names) << names.error().text();
  // Directory order is unspecified, so the names are sorted before comparing.
  std::sort(names->begin(), names->end());
  EXPECT_EQ(*names, (std::vector<std::string>{"recent.json", "recovery-a.json"}));
}

TEST(DirStorage, ReadRefusesTextThatIsNotUtf8) {
  TempDir tmp;
  // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte (0x80 to 0xBF), so the
  // text is malformed.
  put_file(tmp / "recent.json", "[\"\xc3\x28\"]");
  const auto r = DirStorage(tmp.path()).read("recent.json");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, SessionErrorKind::StorageIo);
  EXPECT_EQ(r.error().text(), "storage error: stream did not contain valid UTF-8");
}

// A write that cannot complete leaves the old content whole: when the temporary file cannot be made
// (a folder holds its name), and when the rename is refused (a folder holds the target name).
TEST(DirStorage, FailedWritesKeepTheOldContent) {
  TempDir tmp;
  DirStorage storage(tmp.path());
  ASSERT_TRUE(storage.write("recent.json", "old"));
  // The file inside matters: an empty folder could be cleared away with a plain remove, a filled
  // one cannot.
  put_file(tmp / ".recent.json.tmp" / "inside", "");
  const auto blocked_tmp = storage.write("recent.json", "new");
  ASSERT_FALSE(blocked_tmp);
  EXPECT_EQ(blocked_tmp.error().kind, SessionErrorKind::StorageIo);
  EXPECT_EQ(file_text(tmp / "recent.json"), "old");
  fs::remove_all(tmp / ".recent.json.tmp");

  // A file cannot be renamed over a folder, so this write fails only after the new text is
  // complete under the temporary name.
  put_file(tmp / "recovery-a.json" / "inside", "kept");
  const auto blocked_rename = storage.write("recovery-a.json", "new");
  ASSERT_FALSE(blocked_rename);
  EXPECT_EQ(blocked_rename.error().kind, SessionErrorKind::StorageIo);
  EXPECT_EQ(file_text(tmp / "recovery-a.json" / "inside"), "kept");
  EXPECT_EQ(file_text(tmp / ".recovery-a.json.tmp"), "new");  // the stale temporary file stays

  fs::remove_all(tmp / "recovery-a.json");
  // The temporary file left by the failed write must not block a later one, which ends with that
  // name gone.
  ASSERT_TRUE(storage.write("recovery-a.json", "newer"));
  EXPECT_EQ(file_text(tmp / "recovery-a.json"), "newer");
  EXPECT_FALSE(fs::exists(tmp / ".recovery-a.json.tmp"));
}

TEST(DirStorage, LinkAtTheTemporaryNameIsNotFollowed) {
  TempDir tmp;
  put_file(tmp / "victim", "precious");
  fs::create_directories(tmp / "store");
  // One link leads to an existing file and the other to a missing one: following the first would
  // overwrite "victim", following the second would create "missing".
  fs::create_symlink(tmp / "victim", tmp / "store" / ".recent.json.tmp");
  fs::create_symlink(tmp / "missing", tmp / "store" / ".recovery-a.json.tmp");
  DirStorage storage(tmp / "store");
  ASSERT_TRUE(storage.write("recent.json", "[]"));
  ASSERT_TRUE(storage.write("recovery-a.json", "{}"));
  EXPECT_EQ(file_text(tmp / "victim"), "precious");
  EXPECT_FALSE(fs::exists(tmp / "missing"));
  // symlink_status does not follow links, so a link renamed into place would show up here as a
  // link.
  EXPECT_EQ(fs::symlink_status(tmp / "store" / "recent.json").type(), fs::file_type::regular);
  EXPECT_EQ(file_text(tmp / "store" / "recent.json"), "[]");
}

// The folder and every file written into it are the owner's alone (0700, 0600), whatever the
// umask: a new folder, and one an older version left open to others.
TEST(DirStorage, FolderAndFilesAreTheOwnersAloneWhateverTheUmask) {
  const mode_t saved = ::umask(0);
  struct Case {
    mode_t umask;
    bool folder_exists;  // made open (0755) before the first write
  } cases[] = {{0, false}, {022, false}, {077, false}, {0, true}, {002, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("umask " + std::to_string(c.umask) + (c.folder_exists ? ", open folder" : ""));
    TempDir tmp;
    const fs::path folder = tmp / "data" / "app";
    if (c.folder_exists) {
      fs::create_directories(folder);
      // Set explicitly, because create_directories under umask 0 leaves the folder at 0777.
      ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    }
    ::umask(c.umask);
    DirStorage storage(folder);
    ASSERT_TRUE(storage.write("recovery-a.json", "{}"));
    ASSERT_TRUE(storage.write("connections.json", "[]"));
    // Writing the same name twice covers replacing a file as well as creating one; the mode must
    // be 0600 after both.
    ASSERT_TRUE(storage.write("connections.json", "[1]"));
    ::umask(0);
    const auto mode = [](const fs::path& p) {
      struct stat st{};
      // ~0u lies outside the range of 07777, so a missing path fails the comparison instead of
      // matching by chance.
      return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : ~0u;
    };
    EXPECT_EQ(mode(folder), 0700u);
    // The folder above it, which the first write had to make, is private too.
    if (!c.folder_exists) EXPECT_EQ(mode(tmp / "data"), 0700u);
    EXPECT_EQ(mode(folder / "recovery-a.json"), 0600u);
    EXPECT_EQ(mode(folder / "connections.json"), 0600u);
    EXPECT_EQ(file_text(folder / "connections.json"), "[1]");
  }
  ::umask(saved);
}

// The per-user folder is made before anything is written into it: the folders above it that are
// missing are the owner's alone whatever the umask, and those that exist keep their mode.
TEST(PrivateDirectory, MissingFoldersAboveItAreMadePrivateAndOthersKeepTheirMode) {
  const mode_t saved = ::umask(0);
  const auto mode = [](const fs::path& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : ~0u;
  };
  // Umask 0222 is the hard case: mkdir with 0700 gives 0500, and an ordinary user could not create
  // the next folder inside it. Each folder therefore needs its chmod before the one below it is
  // made.
  for (const mode_t umask : {mode_t{0}, mode_t{022}, mode_t{0222}}) {
    SCOPED_TRACE("umask " + std::to_string(umask));
    TempDir tmp;
    fs::create_directories(tmp / "home");
    ASSERT_EQ(::chmod((tmp / "home").c_str(), 0755), 0);
    const fs::path folder = tmp / "home" / ".local" / "share" / "com.example.app";
    ::umask(umask);
    ASSERT_TRUE(make_private_directory(folder));
    ASSERT_TRUE(make_private_directory(folder)) << "an existing folder is no failure";
    ::umask(0);
    // "home" was there before the call, so it keeps 0755; the folders below it were missing and
    // become 0700.
    EXPECT_EQ(mode(tmp / "home"), 0755u);
    EXPECT_EQ(mode(tmp / "home" / ".local"), 0700u);
    EXPECT_EQ(mode(tmp / "home" / ".local" / "share"), 0700u);
    EXPECT_EQ(mode(folder), 0700u);
  }
  ::umask(saved);

  TempDir tmp;
  {
    // A regular file that stands where a folder is needed, first as the parent and then as the
    // target itself.
    std::ofstream(tmp / "file") << "x";
  }
  // The walk upwards stops at "file" because stat succeeds on it, and the mkdir below it then
  // fails.
  const auto under_a_file = make_private_directory(tmp / "file" / "app");
  ASSERT_FALSE(under_a_file);
  EXPECT_EQ(under_a_file.error().kind, SessionErrorKind::StorageIo);
  // Here mkdir reports EEXIST, which is let through, and it is the S_ISDIR test that refuses.
  const auto a_file = make_private_directory(tmp / "file");
  ASSERT_FALSE(a_file);
}

// The table covers the order of choice: an absolute data directory wins, and an absent or relative
// one gives way to ".local/share" under the home directory.
TEST(DataDir, PerUserDirectoryOrAPrivateFallback) {
  struct Case {
    DataDirEnv env;
    std::string_view dir;
  } cases[] = {
      {{"/x/data", "/home/u", "/t"}, "/x/data/com.example.app"},
      {{std::nullopt, "/home/u", "/t"}, "/home/u/.local/share/com.example.app"},
      {{"relative/data", "/home/u", "/t"}, "/home/u/.local/share/com.example.app"},
  };
  for (const auto& c : cases) {
    const auto dir = data_dir("com.example.app", c.env);
    ASSERT_TRUE(dir);
    EXPECT_EQ(*dir, fs::path(c.dir));
    // A per-user path is only worked out, not created, unlike the fallback below.
    EXPECT_FALSE(fs::exists(*dir));
  }

  TempDir tmp;
  // With the home directory absent or relative too, data_dir creates a folder under the temporary
  // directory, with a different name on each call.
  for (const auto& env : {DataDirEnv{std::nullopt, std::nullopt, tmp.path().string()},
                          DataDirEnv{std::nullopt, "relative", tmp.path().string()}}) {
    const auto first = data_dir("com.example.app", env);
    const auto second = data_dir("com.example.app", env);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), tmp.path());
    EXPECT_TRUE(first->filename().string().starts_with("velkora-prisk-"));
    struct stat st{};
    // lstat looks at the entry itself, so a link to a folder would not pass.
    ASSERT_EQ(::lstat(first->c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
  // The temporary directory does not exist, so the fallback cannot be created and the failure is
  // reported in place of a path.
  const auto missing = data_dir("com.example.app", {std::nullopt, std::nullopt, (tmp / "gone").string()});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, SessionErrorKind::StorageIo);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
