// The program killed while it writes its per-user files leaves each of them whole. The program is
// started again and again on the probe page, which then writes the recent list and a large
// recovery snapshot over and over through the shell's commands; each time it is killed with
// SIGKILL, at once or just as one of the two files is being written. After every kill each file
// holds one whole version, the old or the new, never a torn one and never an older one; a
// temporary file the kill left is no snapshot, and the next start writes over it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app_session/session/dir_storage.hpp"
#include "app_session/session/session.hpp"
#include "test_program.hpp"

namespace {

namespace fs = std::filesystem;
using namespace app_common::session;
using gui_test::wait_for;
using namespace std::chrono_literals;

// Version k of the snapshot as the probe page writes it.
RecoveryEntry snapshot(std::uint64_t k) {
  const std::size_t length = 1000000 + (k % 7) * 100000;
  return {"doc1", "Deck", static_cast<double>(k), k, std::string(length, static_cast<char>('a' + k % 26))};
}

// When a round kills the program.
enum class KillWhen { AtOnce, WritingTheSnapshot, WritingTheRecentList };

TEST(Program, KilledWhileWritingItsFilesItLeavesEachWhole) {
  gui_test::TestProgram program("prisk-kill");
  ASSERT_EQ(program.problem(), "");
  const fs::path root = program.root();
  const fs::path data = program.data();
  // The program opens the first file, which makes its page write on; all four are decks the engine
  // opens, and all four stay in the recent list, which the program finds written before it starts.
  std::ifstream deck(fs::path(PRISK_CORPUS) / "pptx" / "minimal.pptx", std::ios::binary);
  const std::string deck_bytes(std::istreambuf_iterator<char>(deck), {});
  ASSERT_FALSE(deck_bytes.empty());
  std::set<std::string> files;
  std::vector<RecentEntry> first_list;
  for (const char* name : {"session-writes.pptx", "b.pptx", "c.pptx", "d.pptx"}) {
    const fs::path file = root / name;
    std::ofstream(file, std::ios::binary) << deck_bytes;
    files.insert(file.string());
    first_list.push_back({name, file.string(), std::nullopt, 1000.0 * static_cast<double>(first_list.size() + 1)});
  }
  const std::vector<std::string> arguments = {(root / "session-writes.pptx").string()};

  Session<DirStorage> session{DirStorage(data)};
  ASSERT_TRUE(session.storage().write(recent_file, recent_text(first_list).value_or("")));
  const auto revision_now = [&]() -> std::uint64_t {
    auto entry = session.recovery_get("doc1");
    return entry && *entry ? (*entry)->revision : 0;
  };
  const auto exists = [&](std::string_view name) { return fs::exists(data / ("." + std::string(name) + ".tmp")); };
  // The files in the recent list as it is on disk; none while it cannot be read.
  const auto listed_now = [&] {
    std::set<std::string> listed;
    if (auto text = session.storage().read(recent_file); text && *text)
      for (const RecentEntry& e : parse_recent(**text)) listed.insert(e.path.value_or(""));
    return listed;
  };

  std::uint64_t last = 0;
  int left_temporary = 0;
  const KillWhen rounds[] = {KillWhen::WritingTheSnapshot,   KillWhen::AtOnce,
                             KillWhen::WritingTheRecentList, KillWhen::WritingTheSnapshot,
                             KillWhen::WritingTheRecentList, KillWhen::WritingTheSnapshot};
  for (std::size_t round = 0; round < std::size(rounds); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(program.start(arguments), "");

    // The program writes on from the last whole version, over whatever the last kill left.
    ASSERT_TRUE(wait_for([&] { return revision_now() > last; })) << "no new snapshot after " << last;
    // The kill comes once all four are in the list, which it must then keep whole.
    ASSERT_TRUE(wait_for([&] { return listed_now() == files; })) << "the recent list never held the four files";
    const std::uint64_t before = revision_now();
    switch (rounds[round]) {
      case KillWhen::AtOnce: break;
      case KillWhen::WritingTheSnapshot: ASSERT_TRUE(wait_for([&] { return exists("recovery-doc1.json"); })); break;
      case KillWhen::WritingTheRecentList: ASSERT_TRUE(wait_for([&] { return exists(recent_file); })); break;
    }
    const std::optional<int> status = program.kill();
    ASSERT_TRUE(status) << "the program was not killed and reaped";
    ASSERT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << "status " << *status;
    if (exists("recovery-doc1.json") || exists(recent_file)) ++left_temporary;

    // The recent list is one the program wrote: written again it is the same text, and it holds
    // the four files.
    auto text = session.storage().read(recent_file);
    ASSERT_TRUE(text && *text);
    const auto list = parse_recent(**text);
    EXPECT_EQ(recent_text(list).value_or(""), **text) << "torn recent list";
    std::set<std::string> listed;
    for (const RecentEntry& e : list) listed.insert(e.path.value_or(""));
    EXPECT_EQ(listed, files);
    // The snapshot is one whole version, no older than the one seen before the kill, and the only
    // one listed.
    auto entry = session.recovery_get("doc1");
    ASSERT_TRUE(entry) << "torn snapshot: " << entry.error().text();
    ASSERT_TRUE(*entry);
    EXPECT_GE((*entry)->revision, before);
    EXPECT_TRUE(**entry == snapshot((*entry)->revision)) << "revision " << (*entry)->revision;
    auto headers = session.recovery_list();
    ASSERT_TRUE(headers);
    ASSERT_EQ(headers->size(), 1U);
    EXPECT_EQ(headers->front().id, "doc1");
    last = (*entry)->revision;
  }
  // Some kills landed in the middle of a write.
  EXPECT_GT(left_temporary, 0);
}

}  // namespace
