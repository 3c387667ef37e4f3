#include "app_host/host.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json_testing/read_paths.hpp"

namespace toy {

// A counter document: each command adds to the value; its inverse subtracts again. A command can
// be refused, can come without an inverse, or can have an inverse that will be refused.
struct Add {
  int amount = 0;
  bool refused = false;
  bool no_inverse = false;
  bool refused_inverse = false;
  bool refused_redo = false;  // the inverse's own inverse is refused
  std::size_t bytes = 0;      // what the command holds, for a measured counter; its inverse holds as much
};

struct Patch {
  int value = 0;
  bool operator==(const Patch&) const = default;
};

struct Error {
  std::string message;
  bool operator==(const Error&) const = default;
};

struct Counter {
  using Command = Add;
  using Patch = toy::Patch;
  using Error = toy::Error;

  int value = 0;
  std::vector<app_common::host::Run> runs;

  std::expected<app_common::host::Applied<Patch, Add>, Error> apply(const Add& add, app_common::host::Run run) {
    runs.push_back(run);
    if (add.refused) return std::unexpected(Error{"refused"});
    value += add.amount;
    std::optional<Add> inverse;
    if (!add.no_inverse) inverse = Add{-add.amount, add.refused_inverse, false, add.refused_redo, false, add.bytes};
    return app_common::host::Applied<Patch, Add>{{value}, inverse};
  }
};

// The same counter, telling the host how many bytes each inverse holds.
struct MeasuredCounter : Counter {
  std::size_t history_bytes(const Add& add) const { return add.bytes; }
};

}  // namespace toy

template <>
struct json::Record<toy::Patch> {
  static constexpr std::string_view name = "Patch";
  static constexpr auto members = json::Members{json::required("value", &toy::Patch::value)};
};
JSON_CODEC(toy::Patch);
JSON_CODEC(app_common::host::Envelope<toy::Patch>);
JSON_CODEC_DEFINE(toy::Patch)
JSON_CODEC_DEFINE(app_common::host::Envelope<toy::Patch>)

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::host;
using ToyHost = Host<toy::Counter>;

static_assert(Document<toy::Counter>);

enum class Op { Apply, Undo, Redo, Save, Unsave, Replace };

// One step of a scenario and the host's state after it.
struct Step {
  Op op;
  toy::Add add{};
  std::string_view outcome;  // "envelope", "nothing", "error" or "" for operations without an answer
  int value;
  Revision revision;
  std::size_t undo, redo;
  bool dirty;
};

void run(ToyHost& host, const std::vector<Step>& steps, std::string_view scenario) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(std::string(scenario) + ", step " + std::to_string(i + 1));
    std::string outcome;
    std::optional<Envelope<toy::Patch>> envelope;
    const auto take = [&](auto result) {
      if (!result) {
        outcome = "error";
      } else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*result)>, Envelope<toy::Patch>>) {
        outcome = "envelope";
        envelope = *result;
      } else if (*result) {
        outcome = "envelope";
        envelope = **result;
      } else {
        outcome = "nothing";
      }
    };
    switch (s.op) {
      case Op::Apply: take(host.apply(s.add)); break;
      case Op::Undo: take(host.undo()); break;
      case Op::Redo: take(host.redo()); break;
      case Op::Save: host.mark_saved(); break;
      case Op::Unsave: host.mark_unsaved(); break;
      case Op::Replace: host.replace(toy::Counter{s.add.amount, {}}); break;
    }
    EXPECT_EQ(outcome, s.outcome);
    EXPECT_EQ(host.document().value, s.value);
    EXPECT_EQ(host.revision(), s.revision);
    EXPECT_EQ(host.undo_depth(), s.undo);
    EXPECT_EQ(host.redo_depth(), s.redo);
    EXPECT_EQ(host.dirty(), s.dirty);
    if (envelope) {
      EXPECT_EQ(*envelope, (Envelope<toy::Patch>{s.revision, {s.value}, s.undo > 0, s.redo > 0, s.dirty}));
    }
  }
}

TEST(UndoHost, SavedStateThroughUndoRedoAndNewCommands) {
  const toy::Add one{1};
  struct Scenario {
    std::string_view name;
    std::vector<Step> steps;
  } scenarios[] = {
      {"first command, then undo and redo back to it",
       {{Op::Apply, one, "envelope", 1, 1, 1, 0, true},
        {Op::Undo, {}, "envelope", 0, 2, 0, 1, false},
        {Op::Undo, {}, "nothing", 0, 2, 0, 1, false},
        {Op::Redo, {}, "envelope", 1, 3, 1, 0, true},
        {Op::Redo, {}, "nothing", 1, 3, 1, 0, true}}},
      {"saved at depth 3: undo twice is dirty, redo twice clean again",
       {{Op::Apply, one, "envelope", 1, 1, 1, 0, true},
        {Op::Apply, one, "envelope", 2, 2, 2, 0, true},
        {Op::Apply, one, "envelope", 3, 3, 3, 0, true},
        {Op::Save, {}, "", 3, 3, 3, 0, false},
        {Op::Undo, {}, "envelope", 2, 4, 2, 1, true},
        {Op::Undo, {}, "envelope", 1, 5, 1, 2, true},
        {Op::Redo, {}, "envelope", 2, 6, 2, 1, true},
        {Op::Redo, {}, "envelope", 3, 7, 3, 0, false}}},
      {"a new command below the saved depth loses the saved state until the next save",
       {{Op::Apply, one, "envelope", 1, 1, 1, 0, true},
        {Op::Apply, one, "envelope", 2, 2, 2, 0, true},
        {Op::Apply, one, "envelope", 3, 3, 3, 0, true},
        {Op::Save, {}, "", 3, 3, 3, 0, false},
        {Op::Undo, {}, "envelope", 2, 4, 2, 1, true},
        {Op::Apply, {10}, "envelope", 12, 5, 3, 0, true},
        {Op::Undo, {}, "envelope", 2, 6, 2, 1, true},
        {Op::Redo, {}, "envelope", 12, 7, 3, 0, true},
        {Op::Save, {}, "", 12, 7, 3, 0, false}}},
      {"a new command above the saved depth keeps it",
       {{Op::Apply, one, "envelope", 1, 1, 1, 0, true},
        {Op::Save, {}, "", 1, 1, 1, 0, false},
        {Op::Apply, one, "envelope", 2, 2, 2, 0, true},
        {Op::Undo, {}, "envelope", 1, 3, 1, 1, false},
        {Op::Apply, {5}, "envelope", 6, 4, 2, 0, true},
        {Op::Undo, {}, "envelope", 1, 5, 1, 1, false}}},
      {"a command without an inverse keeps both stacks and makes the document dirty",
       {{Op::Apply, one, "envelope", 1, 1, 1, 0, true},
        {Op::Apply, one, "envelope", 2, 2, 2, 0, true},
        {Op::Undo, {}, "envelope", 1, 3, 1, 1, true},
        {Op::Save, {}, "", 1, 3, 1, 1, false},
        {Op::Apply, {5, false, true}, "envelope", 6, 4, 1, 1, true},
        {Op::Undo, {}, "envelope", 5, 5, 0, 2, true},
        {Op::Redo, {}, "envelope", 6, 6, 1, 1, true}}},
      {"refusals change nothing, and a refused undo or redo stays on its stack",
       {{Op::Apply, {1, false, false, true}, "envelope", 1, 1, 1, 0, true},
        {Op::Apply, {7, true}, "error", 1, 1, 1, 0, true},
        {Op::Undo, {}, "error", 1, 1, 1, 0, true},
        {Op::Undo, {}, "error", 1, 1, 1, 0, true},
        {Op::Apply, {2}, "envelope", 3, 2, 2, 0, true},
        {Op::Undo, {}, "envelope", 1, 3, 1, 1, true}}},
      {"a refused redo stays on the redo stack",
       {{Op::Apply, {4, false, false, false, true}, "envelope", 4, 1, 1, 0, true},
        {Op::Undo, {}, "envelope", 0, 2, 0, 1, false},
        {Op::Redo, {}, "error", 0, 2, 0, 1, false},
        {Op::Redo, {}, "error", 0, 2, 0, 1, false},
        {Op::Apply, one, "envelope", 1, 3, 1, 0, true}}},
      {"replace forgets the history and counts as saved; mark unsaved makes it dirty",
       {{Op::Apply, one, "envelope", 1, 1, 1, 0, true},
        {Op::Apply, one, "envelope", 2, 2, 2, 0, true},
        {Op::Undo, {}, "envelope", 1, 3, 1, 1, true},
        {Op::Replace, {40}, "", 40, 4, 0, 0, false},
        {Op::Unsave, {}, "", 40, 4, 0, 0, true},
        {Op::Undo, {}, "nothing", 40, 4, 0, 0, true},
        {Op::Replace, {41}, "", 41, 5, 0, 0, false}}},
  };
  for (const auto& s : scenarios) {
    ToyHost host(toy::Counter{}, window_history_limit);
    run(host, s.steps, s.name);
  }
}

TEST(UndoHost, TrimsTheOldestEntriesBeyondTheLimit) {
  struct Case {
    std::size_t saved_after;  // commands before the save
    std::size_t undos;        // then undone after all 250 commands
    bool dirty;
  } cases[] = {
      {10, 0, true},      // the saved state was trimmed away
      {10, 200, true},    // and cannot be reached by undoing either
      {100, 150, false},  // still reachable: 50 entries were dropped below it
      {250, 0, false},
  };
  for (const auto& c : cases) {
    ToyHost host(toy::Counter{}, 200);
    for (std::size_t i = 1; i <= 250; ++i) {
      ASSERT_TRUE(host.apply({1}));
      if (i == c.saved_after) host.mark_saved();
    }
    EXPECT_EQ(host.undo_depth(), 200u);
    for (std::size_t i = 0; i < c.undos; ++i) ASSERT_TRUE(host.undo());
    EXPECT_EQ(host.dirty(), c.dirty) << c.saved_after << " " << c.undos;
    // Only the newest 200 inverses were kept: undoing everything stops at the 50th command's state.
    while (host.undo_depth() > 0) ASSERT_TRUE(host.undo());
    EXPECT_EQ(host.document().value, 50);
    EXPECT_EQ(host.undo(), ToyHost::Step(std::nullopt));
  }

  // The saved depth moves down with the trimmed entries: saved after the first of three commands
  // with a limit of 2, it is found again at depth 0.
  ToyHost host(toy::Counter{}, 2);
  ASSERT_TRUE(host.apply({1}));
  host.mark_saved();
  ASSERT_TRUE(host.apply({1}));
  ASSERT_TRUE(host.apply({1}));
  EXPECT_EQ(host.undo_depth(), 2u);
  ASSERT_TRUE(host.undo());
  EXPECT_TRUE(host.dirty());
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(host.document().value, 1);
  EXPECT_FALSE(host.dirty());
}

// A measured document's history holds at most the byte limit, across both stacks: the oldest steps
// go first, the newest stays even when it alone is larger, and the saved state goes with a
// dropped step as it does with the step limit.
TEST(UndoHost, TrimsTheOldestEntriesBeyondTheByteLimit) {
  using Measured = Host<toy::MeasuredCounter>;
  static_assert(MeasuredDocument<toy::MeasuredCounter> && !MeasuredDocument<toy::Counter>);
  Measured host(toy::MeasuredCounter{}, 200, 250);
  const toy::Add hundred{1, false, false, false, false, 100};
  ASSERT_TRUE(host.apply(hundred));
  host.mark_saved();
  ASSERT_TRUE(host.apply(hundred));
  EXPECT_EQ(host.undo_depth(), 2u);
  EXPECT_EQ(host.history_bytes(), 200u);
  ASSERT_TRUE(host.apply(hundred));  // 300 bytes: the oldest step, and the saved state, go
  EXPECT_EQ(host.undo_depth(), 2u);
  EXPECT_EQ(host.history_bytes(), 200u);
  EXPECT_TRUE(host.dirty());

  // Undone steps still count, on the redo side; a redo that passes the limit trims again.
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(host.history_bytes(), 200u);
  ASSERT_TRUE(host.apply({1, false, false, false, false, 120}));  // the redo side is dropped
  EXPECT_EQ(host.redo_depth(), 0u);
  EXPECT_EQ(host.undo_depth(), 2u);
  EXPECT_EQ(host.history_bytes(), 220u);

  const toy::Add huge{5, false, false, false, false, 1000};
  ASSERT_TRUE(host.apply(huge));
  EXPECT_EQ(host.undo_depth(), 1u) << "the newest step stays, whatever it holds";
  EXPECT_EQ(host.history_bytes(), 1000u);
  const int value = host.document().value;
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(host.document().value, value - 5);
  EXPECT_EQ(host.undo(), Measured::Step(std::nullopt));
  ASSERT_TRUE(host.redo());
  EXPECT_EQ(host.history_bytes(), 1000u);

  EXPECT_EQ(host.commands_recorded(), 5u) << "trimmed steps were recorded all the same";

  // A document that cannot measure keeps only the step limit.
  ToyHost plain(toy::Counter{}, 200, 1);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(plain.apply(huge));
  EXPECT_EQ(plain.undo_depth(), 5u);
  EXPECT_EQ(plain.history_bytes(), 0u);
}

TEST(UndoHost, TellsTheDocumentWhatItRuns) {
  ToyHost host(toy::Counter{}, 5);
  ASSERT_TRUE(host.apply({1}));
  ASSERT_TRUE(host.undo());
  ASSERT_TRUE(host.redo());
  EXPECT_EQ(host.document().runs,
            (std::vector<app_common::host::Run>{app_common::host::Run::Command, app_common::host::Run::Undo,
                                                app_common::host::Run::Redo}));
}

TEST(UndoHost, EnvelopeJson) {
  ToyHost host(toy::Counter{}, 5);
  const auto first = host.apply({5});
  ASSERT_TRUE(first);
  EXPECT_EQ(json::to_text(*first), R"({"revision":1,"patch":{"value":5},"canUndo":true,"canRedo":false,"dirty":true})");
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(json::to_text(host.current({0})),
            R"({"revision":2,"patch":{"value":0},"canUndo":false,"canRedo":true,"dirty":false})");

  EXPECT_EQ(json_testing::read_both<Revision>("18446744073709551615"), Revision{18446744073709551615u});
  for (std::string_view bad : {"-1", "1.5", "1e3", "\"1\"", "null"})
    EXPECT_FALSE(json_testing::read_both<Revision>(bad)) << bad;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
