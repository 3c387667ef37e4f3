#pragma once
// The check every command goes through: run it as a request does, then run its inverse as undo
// does and find the presentation as it was, then run the inverse's inverse as redo does and find
// it as the command left it. The node-id counter is set aside in those comparisons: ids are never
// handed back. A refused command must leave the presentation exactly as it was, counter included
// unless the refusal came after ids were handed out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "command_cases.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {

using prisk_core::doc::PriskDocument;
using prisk_core::doc::PriskError;
using prisk_core::patch::PriskPatch;

// Equal presentations but for the id counters: the node ids', and the media store's next id (an
// undone insertion takes its bytes out, but the id they had is not handed out again).
inline ::testing::AssertionResult same_but_counter(const model_prisk::presentation::Presentation& expected,
                                                   const model_prisk::presentation::Presentation& actual) {
  model_prisk::presentation::Presentation a = expected;
  a.next_id = actual.next_id;
  if (a.media.iter() == actual.media.iter() && a.media.by_hash() == actual.media.by_hash()) a.media = actual.media;
  if (a == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "presentations differ\n expected: " << json::to_text(expected)
                                       << "\n actual:   " << json::to_text(actual);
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
  auto applied = document.apply(command, Run::Command);
  EXPECT_TRUE(applied.has_value()) << (applied ? "" : applied.error().message());
  if (!applied || !applied->inverse) return std::nullopt;
  const auto after = document.presentation;

  auto undone = document.apply(*applied->inverse, Run::Undo);
  EXPECT_TRUE(undone.has_value()) << "undo: " << (undone ? "" : undone.error().message());
  if (!undone || !undone->inverse) return std::nullopt;
  EXPECT_TRUE(same_but_counter(before, document.presentation)) << "after undo";

  auto redone = document.apply(*undone->inverse, Run::Redo);
  EXPECT_TRUE(redone.has_value()) << "redo: " << (redone ? "" : redone.error().message());
  if (!redone) return std::nullopt;
  EXPECT_TRUE(same_but_counter(after, document.presentation)) << "after redo";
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
  EXPECT_TRUE(before.media == document.presentation.media) << "a refused command stored media";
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
