/*
 * Checks the store behind the recent list and the recovery snapshots, from the JSON text of single
 * records up to whole sessions. Each session runs on a DirStorage in a temporary directory, where
 * the list is recent.json and a snapshot is recovery-<id>.json. The tests can therefore plant
 * damaged or misnamed files before a call and compare the exact bytes after it. Damage is treated
 * differently by the two: a list that does not parse counts as empty, while a snapshot that does
 * not parse is an error when asked for by id and is skipped in the listing.
 */
#include "app_session/session/session.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "json_testing/read_paths.hpp"
#include "temp_dir.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::session;
using json_testing::read_both;
using session_testing::file_text;
using session_testing::ok;
using session_testing::put_file;
using session_testing::TempDir;
namespace fs = std::filesystem;

// Leaves the blob id unset, so entries made here differ only in name, path and time.
RecentEntry recent(std::string name, std::optional<std::string> path, double at) {
  return {std::move(name), std::move(path), std::nullopt, at};
}

// Revision and text are fixed; the id and the time tell snapshots apart, and the name follows from
// the id.
RecoveryEntry snapshot(std::string id, double saved_at) { return {id, "Deck " + id, saved_at, 7, "{}"}; }

TEST(SessionRecords, WrittenCompactlyWithNulls) {
  // An unset optional is written as null, not left out, and a double keeps its decimal point.
  EXPECT_EQ(json::to_text(RecentEntry{"a.pptx", "/d/a.pptx", std::nullopt, 1.5}),
            R"({"name":"a.pptx","path":"/d/a.pptx","blobId":null,"openedAt":1.5})");
  // 1e15 is written out without an exponent, and the largest 64-bit revision keeps every digit,
  // which a double could not hold. The snapshot's own JSON is a string member, so its quotes and
  // backslash are escaped once more while é stays as it is.
  EXPECT_EQ(json::to_text(RecoveryEntry{"x", std::nullopt, 1e15, 18446744073709551615u, "{\"é\":\"\\n\"}"}),
            R"({"id":"x","name":null,"savedAt":1000000000000000.0,"revision":18446744073709551615,)"
            R"("json":"{\"é\":\"\\n\"}"})");
  // The info record carries everything but the snapshot's text.
  EXPECT_EQ(json::to_text(RecoveryInfo::of(snapshot("y", 2))),
            R"({"id":"y","name":"Deck y","savedAt":2.0,"revision":7})");
}

TEST(SessionRecords, ReadingRules) {
  // Members may come in any order, unknown ones are skipped, an absent optional reads as unset,
  // and an integer is accepted for a double. This local `ok` hides the helper of the same name for
  // the rest of the test.
  const auto ok = read_both<RecentEntry>(R"({"openedAt":3,"name":"n","extra":[1],"blobId":"b"})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, (RecentEntry{"n", std::nullopt, "b", 3}));
  // A record may also be an array, whose elements fill the fields in their declared order.
  const auto array = read_both<RecoveryEntry>(R"(["i",null,1.25,4,"{}"])");
  ASSERT_TRUE(array);
  EXPECT_EQ(*array, (RecoveryEntry{"i", std::nullopt, 1.25, 4, "{}"}));

  // Only a required member can be reported missing, so the first text names openedAt and not path
  // or blobId. A repeated member is an error; the later value does not win.
  struct Case {
    std::string_view text, message;
  } cases[] = {
      {R"({"name":"n"})", "missing field `openedAt`"},
      {R"({"name":"n","name":"m","openedAt":1})", "duplicate field `name`"},
      {R"("n")", R"(invalid type: string "n", expected struct RecentEntry)"},
      {R"({"name":"n","openedAt":"1"})", R"(invalid type: string "1", expected f64)"},
  };
  for (const auto& c : cases) {
    const auto r = read_both<RecentEntry>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
  // -1 is an integer outside the range and so an invalid value, while 1.5 is of the wrong type. In
  // `[1]` the element stands for the id, and its type is refused before the short length matters.
  struct RecoveryCase {
    std::string_view text, message;
  } recovery_cases[] = {
      {R"({"id":"i","savedAt":1,"revision":-1,"json":""})", "invalid value: integer `-1`, expected u64"},
      {R"({"id":"i","savedAt":1,"revision":1.5,"json":""})", "invalid type: floating point `1.5`, expected u64"},
      {R"([1])", "invalid type: integer `1`, expected a string"},
      {R"({"id":"i","savedAt":1,"revision":1})", "missing field `json`"},
  };
  for (const auto& c : recovery_cases) {
    const auto r = read_both<RecoveryEntry>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
}

TEST(SessionRecent, NewestFirstAtMostTenOneEntryPerKey) {
  TempDir tmp;
  // The test does not create `data`, so reading must cope with an absent list and adding must get
  // by without prepared storage.
  Session session(DirStorage(tmp / "data"));
  EXPECT_EQ(ok(session.recent()), std::vector<RecentEntry>{});
  for (int i = 0; i < 11; ++i)
    ASSERT_TRUE(session.add_recent(recent("d" + std::to_string(i), "/d/" + std::to_string(i), i)));
  auto list = session.recent();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 10u);
  EXPECT_EQ(list->front().path, "/d/10");
  EXPECT_EQ(list->back().path, "/d/1");  // the oldest, /d/0, was pushed out

  // The same path again moves to the head with its new name and time.
  list = session.add_recent(recent("renamed", "/d/5", 99));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 10u);
  EXPECT_EQ(list->front(), recent("renamed", "/d/5", 99));
  EXPECT_EQ(std::count_if(list->begin(), list->end(), [](const RecentEntry& e) { return e.path == "/d/5"; }), 1);
  // The list that add_recent returns is the one stored, so a caller need not read it again.
  EXPECT_EQ(ok(session.recent()), *list);

  // Without a path the name is the key, both when adding and when removing.
  ASSERT_TRUE(session.add_recent(recent("untitled", std::nullopt, 1)));
  list = session.add_recent(recent("untitled", std::nullopt, 2));
  ASSERT_TRUE(list);
  // Time 2 stands ahead of the renamed entry's 99: the order follows the calls to add_recent, not
  // openedAt.
  EXPECT_EQ(list->front(), recent("untitled", std::nullopt, 2));
  EXPECT_EQ((*list)[1].name, "renamed");
  list = session.remove_recent("untitled");
  ASSERT_TRUE(list);
  // The first untitled entry pushed /d/1 out of the full list of ten, the second replaced the
  // first, and removing it leaves nine.
  EXPECT_EQ(list->size(), 9u);
  EXPECT_EQ(list->front().name, "renamed");
  list = session.remove_recent("renamed");  // a name does not match an entry that has a path
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 9u);

  const auto found = session.recent_path("/d/7");
  // The outer result tells whether reading worked, the inner optional whether an entry matched;
  // both are checked before the entry is used.
  ASSERT_TRUE(found && *found);
  EXPECT_EQ((*found)->name, "d7");
  // Lookup goes by path alone, so the name of an entry finds nothing, and that is no error.
  EXPECT_EQ(ok(session.recent_path("d7")), std::nullopt);
}

TEST(SessionRecent, DamagedListIsForgottenAndReplaced) {
  // A wrong shape, a wrong element, a cut-off array, trailing text, an empty file and a missing
  // field all count as damage.
  for (std::string_view damaged :
       {R"({})", "[1,2]", R"([{"name":"a","openedAt":1})", R"([] x)", "", R"([{"name":"a"}])"}) {
    TempDir tmp;
    put_file(tmp / "recent.json", damaged);
    Session session(DirStorage(tmp.path()));
    const auto list = session.recent();
    ASSERT_TRUE(list) << damaged;
    EXPECT_TRUE(list->empty()) << damaged;
    ASSERT_TRUE(session.add_recent(recent("a", "/a", 1)));
    // The next add writes a whole new list over the damaged text.
    EXPECT_EQ(file_text(tmp / "recent.json"), R"([{"name":"a","path":"/a","blobId":null,"openedAt":1.0}])") << damaged;
  }
  TempDir tmp;
  // Text that is not UTF-8 is a read failure and not a damaged list. The add stops there, and the
  // file keeps its bytes instead of being replaced.
  put_file(tmp / "recent.json", "[\"\xff\"]");
  Session session(DirStorage(tmp.path()));
  const auto list = session.add_recent(recent("a", "/a", 1));
  ASSERT_FALSE(list);
  EXPECT_EQ(list.error().kind, SessionErrorKind::StorageIo);
  EXPECT_EQ(file_text(tmp / "recent.json"), "[\"\xff\"]");
}

TEST(SessionRecovery, PutGetAndCorruptSnapshots) {
  TempDir tmp;
  Session session(DirStorage(tmp.path()));
  // An absent snapshot is a success without a value, so callers can tell it from a corrupt one.
  EXPECT_EQ(ok(session.recovery_get("a")), std::nullopt);
  ASSERT_TRUE(session.recovery_put(snapshot("a", 5)));
  EXPECT_EQ(ok(session.recovery_get("a")), snapshot("a", 5));
  // A second put under the same id replaces the whole file, and an unset name is written as null.
  ASSERT_TRUE(session.recovery_put({"a", std::nullopt, 6, 8, "[]"}));
  EXPECT_EQ(file_text(tmp / "recovery-a.json"), R"({"id":"a","name":null,"savedAt":6.0,"revision":8,"json":"[]"})");

  put_file(tmp / "recovery-b.json", "{}");
  const auto corrupt = session.recovery_get("b");
  ASSERT_FALSE(corrupt);
  EXPECT_EQ(corrupt.error().kind, SessionErrorKind::Corrupt);
  // The text names the file and the place where the lack shows: column 2 of `{}` is the closing
  // brace.
  EXPECT_EQ(corrupt.error().text(), "corrupt recovery-b.json: missing field `id` at line 1 column 2");

  // The id inside the file is not compared with the one asked for.
  put_file(tmp / "recovery-c.json", json::to_text(snapshot("other", 1)));
  EXPECT_EQ(ok(session.recovery_get("c")), snapshot("other", 1));

  // The id becomes part of a file name, so an empty one or one with a dot or slash is refused by
  // both get and put.
  for (std::string_view bad : {"", "a.b", "../a"}) {
    const auto got = session.recovery_get(bad);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().kind, SessionErrorKind::InvalidId);
    const auto put = session.recovery_put({std::string(bad), std::nullopt, 1, 1, "{}"});
    ASSERT_FALSE(put);
    EXPECT_EQ(put.error().kind, SessionErrorKind::InvalidId);
  }
  EXPECT_FALSE(fs::exists(tmp / "recovery-.json"));
}

TEST(SessionRecovery, ListIsNewestFirstAndSkipsWhatDoesNotRead) {
  TempDir tmp;
  Session session(DirStorage(tmp.path()));
  EXPECT_EQ(ok(session.recovery_list()), std::vector<RecoveryInfo>{});
  for (const auto& e : {snapshot("old", 1), snapshot("new", 9), snapshot("tie1", 5), snapshot("tie2", 5),
                        snapshot("negzero", -0.0), snapshot("poszero", 0.0)})
    ASSERT_TRUE(session.recovery_put(e));
  // None of the files from here on may be listed. Those holding a readable snapshot carry time 50,
  // later than any real one, so a wrongly accepted file would come first.
  put_file(tmp / "recovery-broken.json", "{}");
  put_file(tmp / "recovery-.json", json::to_text(snapshot("", 50)));
  put_file(tmp / "recovery-a.b.json", json::to_text(snapshot("a.b", 50)));
  // put_file creates the parent, which makes recovery-dir.json a directory with a fitting name.
  put_file(tmp / "recovery-dir.json" / "x", "");
  put_file(tmp / ".recovery-tmp.json.tmp", json::to_text(snapshot("tmp", 50)));
  put_file(tmp / "recent.json", "[]");

  const auto list = session.recovery_list();
  ASSERT_TRUE(list) << list.error().text();
  std::vector<std::string> ids;
  for (const auto& info : *list) ids.push_back(info.id);
  // Equal time stamps keep the directory's order.
  const auto names = ok(session.storage().names());
  const auto tie1 = std::find(names.begin(), names.end(), "recovery-tie1.json");
  const auto tie2 = std::find(names.begin(), names.end(), "recovery-tie2.json");
  // The file system decides the order of names, so the expected order of the ties is derived from
  // the listing.
  const std::vector<std::string> ties =
      tie1 < tie2 ? std::vector<std::string>{"tie1", "tie2"} : std::vector<std::string>{"tie2", "tie1"};
  // 0.0 and -0.0 compare equal as doubles, yet the list puts 0.0 first although negzero was stored
  // earlier. The sort must tell the signs apart.
  EXPECT_EQ(ids, (std::vector<std::string>{"new", ties[0], ties[1], "old", "poszero", "negzero"}));
  EXPECT_EQ(list->front(), RecoveryInfo::of(snapshot("new", 9)));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
