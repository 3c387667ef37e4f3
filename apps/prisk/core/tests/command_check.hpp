#pragma once
// The check every command goes through: run it as a request does, then run its inverse as undo
// does and find the presentation as it was, then run the inverse's inverse as redo does and find
// it as the command left it. The node-id counter is set aside in those comparisons: ids are never
// handed back. Each of the three change records, merged as the page merges them into its copy of
// the presentation, must give the document as the engine holds it; and undo and redo, taken one
// step at a time, must never leave a picture, clip or background pointing at bytes the store no
// longer holds. A refused command must leave the presentation exactly as it was, counter included
// unless the refusal came after ids were handed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "command_cases.hpp"
#include "prisk_core/doc/prisk_document.hpp"
#include "prisk_core_testing/mirror.hpp"

namespace prisk_core_test {

using prisk_core::doc::PriskDocument;
using prisk_core::doc::PriskError;
using prisk_core::patch::PriskPatch;

// Equal presentations but for the id counters: the node ids', and the media store's next id (an
// undone insertion takes its bytes out, but the id they had is not handed out again).
inline ::testing::AssertionResult same_but_counter(const model_prisk::presentation::Presentation& expected,
                                                   const model_prisk::presentation::Presentation& actual) {
  if (prisk_core_testing::same_but_counter(expected, actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "presentations differ\n expected: " << json::to_text(expected)
                                       << "\n actual:   " << json::to_text(actual);
}

// The page's copy after it merged the change record, against the engine's document.
inline ::testing::AssertionResult mirrored(model_prisk::presentation::Presentation& mirror, const PriskPatch& patch,
                                           const model_prisk::presentation::Presentation& document) {
  auto sent = prisk_core_testing::sent(patch);
  if (!sent) return ::testing::AssertionFailure() << "the change record does not read back: " << json::to_text(patch);
  prisk_core_testing::merge_patch(mirror, *sent);
  if (auto differs = prisk_core_testing::mirror_differs(mirror, document))
    return ::testing::AssertionFailure() << *differs << "\n record: " << json::to_text(patch);
  return ::testing::AssertionSuccess();
}

// Runs an inverse on a copy of the document as a replay does, one plain command at a time (a
// compound's steps in their order, as the compound runs them), and fails at the first step that
// leaves the presentation showing media the store does not hold. Items that a test's document
// showed without holding them before or after are set aside.
inline ::testing::AssertionResult replays_soundly(PriskDocument document, const PriskCommand& inverse,
                                                  const std::vector<core_model::media::MediaId>& set_aside) {
  const prisk_core::doc::Replay replay(document);
  std::optional<std::string> broken;
  const auto step = [&](const auto& self, const PriskCommand& command) -> void {
    if (broken) return;
    if (const auto* compound = std::get_if<prisk_core::command::Compound>(&command)) {
      for (const auto& inner : compound->commands) self(self, inner);
      return;
    }
    const std::string tag(prisk_core::command::tag_of(command.kind()));
    prisk_core::doc::Changes discarded;
    if (auto run = document.exec(command, discarded); !run) {
      broken = "step \"" + tag + "\" failed: " + run.error().message();
      return;
    }
    for (auto id : prisk_core_testing::dangling_media(document.presentation))
      if (std::ranges::find(set_aside, id) == set_aside.end()) {
        broken = "after step \"" + tag + "\" media " + std::to_string(id.value) + " is shown but no longer stored";
        return;
      }
  };
  step(step, inverse);
  if (broken) return ::testing::AssertionFailure() << *broken;
  return ::testing::AssertionSuccess();
}

// A command read from its JSON text; fails the test when it does not read.
inline PriskCommand command_of(std::string_view text) {
  auto command = read(text);
  EXPECT_TRUE(command.has_value()) << text << ": " << (command ? "" : command.error().message());
  return command ? std::move(*command) : PriskCommand{};
}

struct Checked {
  PriskPatch patch;       // the command's change record
  PriskCommand inverse;   // its inverse
  PriskPatch undo_patch;  // the inverse's change record
};

// Runs the command and its undo and redo on the document, which is left as the command left it.
inline std::optional<Checked> expect_applies(PriskDocument& document, const PriskCommand& command) {
  using app_common::host::Run;
  const auto before = document.presentation;
  auto mirror = before;
  auto applied = document.apply(command, Run::Command);
  EXPECT_TRUE(applied.has_value()) << (applied ? "" : applied.error().message());
  if (!applied || !applied->inverse) return std::nullopt;
  const auto after = document.presentation;
  EXPECT_TRUE(mirrored(mirror, applied->patch, after)) << "after the command";
  auto set_aside = prisk_core_testing::dangling_media(before);
  for (auto id : prisk_core_testing::dangling_media(after))
    EXPECT_TRUE(std::ranges::find(set_aside, id) != set_aside.end())
        << "the command left media " << id.value << " shown but not stored";
  EXPECT_TRUE(replays_soundly(document, *applied->inverse, set_aside)) << "undo";

  auto undone = document.apply(*applied->inverse, Run::Undo);
  EXPECT_TRUE(undone.has_value()) << "undo: " << (undone ? "" : undone.error().message());
  if (!undone || !undone->inverse) return std::nullopt;
  EXPECT_TRUE(same_but_counter(before, document.presentation)) << "after undo";
  EXPECT_TRUE(mirrored(mirror, undone->patch, document.presentation)) << "after undo";
  EXPECT_TRUE(replays_soundly(document, *undone->inverse, set_aside)) << "redo";

  auto redone = document.apply(*undone->inverse, Run::Redo);
  EXPECT_TRUE(redone.has_value()) << "redo: " << (redone ? "" : redone.error().message());
  if (!redone) return std::nullopt;
  EXPECT_TRUE(same_but_counter(after, document.presentation)) << "after redo";
  EXPECT_TRUE(mirrored(mirror, redone->patch, document.presentation)) << "after redo";
  return Checked{std::move(applied->patch), std::move(*applied->inverse), std::move(undone->patch)};
}

inline std::optional<Checked> expect_applies(PriskDocument& document, std::string_view text) {
  return expect_applies(document, command_of(text));
}
// Texts built in a test and literals: a text converts to a command too (a command may start with
// a text member), so these overloads keep the call from being ambiguous.
inline std::optional<Checked> expect_applies(PriskDocument& document, const std::string& text) {
  return expect_applies(document, command_of(text));
}
inline std::optional<Checked> expect_applies(PriskDocument& document, const char* text) {
  return expect_applies(document, command_of(text));
}

// The command is refused with that error and the presentation is untouched but for the counter.
inline void expect_refused(PriskDocument& document, const PriskCommand& command, const PriskError& error) {
  const auto before = document.presentation;
  auto applied = document.apply(command, app_common::host::Run::Command);
  ASSERT_FALSE(applied.has_value()) << "applied, expected " << error.message();
  EXPECT_EQ(applied.error().message(), error.message());
  EXPECT_EQ(applied.error(), error);
  EXPECT_TRUE(same_but_counter(before, document.presentation));
  // Bytes a failed compound stored before a later step failed are taken out again; the store's
  // counter, like the node ids', may stay raised, its ids never being handed out twice.
  EXPECT_TRUE(before.media.iter() == document.presentation.media.iter()) << "a refused command stored media";
  EXPECT_GE(document.presentation.media.next_id(), before.media.next_id());
  EXPECT_GE(document.presentation.next_id, before.next_id);
}

inline void expect_refused(PriskDocument& document, std::string_view text, const PriskError& error) {
  expect_refused(document, command_of(text), error);
}
inline void expect_refused(PriskDocument& document, const std::string& text, const PriskError& error) {
  expect_refused(document, command_of(text), error);
}
inline void expect_refused(PriskDocument& document, const char* text, const PriskError& error) {
  expect_refused(document, command_of(text), error);
}

inline PriskError invalid_command(std::string_view text) { return prisk_core::doc::invalid(text); }

}  // namespace prisk_core_test
