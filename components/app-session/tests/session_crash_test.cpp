// The per-user files survive a process killed in the middle of writing them. A child process writes
// the recent list and a large recovery snapshot over and over, as the shell does through its
// session; it is killed with SIGKILL at an arbitrary moment, again and again. After each kill every
// file a reader looks at holds one whole version, the old or the new, never a torn one, and the
// next writer carries on over whatever temporary file the killed one left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app_session/session/dir_storage.hpp"
#include "app_session/session/session.hpp"
#include "temp_dir.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::session;
using session_testing::TempDir;

// Version k of the snapshot: its revision is k, and its text is long enough that a write takes a
// while, of a length and a letter that tell the versions apart.
RecoveryEntry snapshot(std::uint64_t k) {
  const std::size_t length = 200000 + (k % 7) * 30000;
  return {"doc1", "Deck", static_cast<double>(k), k, std::string(length, static_cast<char>('a' + k % 26))};
}

RecentEntry opened(std::uint64_t k) {
  return {"deck-" + std::to_string(k) + ".pptx", "/d/deck-" + std::to_string(k % 13) + ".pptx", std::nullopt,
          static_cast<double>(k)};
}

// The child: writes versions from `first` on until it is killed.
[[noreturn]] void write_forever(const std::filesystem::path& dir, std::uint64_t first) {
  Session<DirStorage> session{DirStorage(dir)};
  for (std::uint64_t k = first;; ++k) {
    if (!session.add_recent(opened(k))) ::_exit(2);
    if (!session.recovery_put(snapshot(k))) ::_exit(3);
  }
}

TEST(SessionCrash, KilledWritersLeaveWholeFiles) {
  TempDir dir;
  std::mt19937 random(102);
  std::uniform_int_distribution<int> pause_us(200, 40000);
  std::uint64_t first = 1;
  int seen_snapshots = 0;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) write_forever(dir.path(), first);
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

    Session<DirStorage> session{DirStorage(dir.path())};
    // The recent list, when there is one, reads as a list the writer wrote: written again it is the
    // same text, and its newest entry is the writer's latest.
    auto text = session.storage().read(recent_file);
    ASSERT_TRUE(text);
    if (*text) {
      const auto list = parse_recent(**text);
      ASSERT_FALSE(list.empty()) << "torn recent list: " << **text;
      EXPECT_EQ(recent_text(list).value(), **text);
      EXPECT_EQ(list.front(), opened(static_cast<std::uint64_t>(list.front().opened_at)));
      first = static_cast<std::uint64_t>(list.front().opened_at) + 1;
    }
    // The snapshot, when there is one, is one whole version.
    auto entry = session.recovery_get("doc1");
    ASSERT_TRUE(entry) << "torn snapshot";
    if (*entry) {
      EXPECT_EQ(**entry, snapshot((*entry)->revision));
      ++seen_snapshots;
    }
    // Only the two files are listed: a temporary file left by the kill is no snapshot.
    auto listed = session.recovery_list();
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->size(), *entry ? 1U : 0U);
  }
  EXPECT_GT(seen_snapshots, 0) << "no writer got as far as a snapshot";
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
