// The undo history of a document window is bounded by what its steps hold as well as by their
// number: large notes set again and again keep only the newest steps that fit, and those still
// undo.
#include "prisk_core/doc/history_bytes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app_host/host.hpp"
#include "command_check.hpp"
#include "prisk_core/dispatch/dispatch.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using prisk_core::doc::PriskDocument;

std::string set_notes(std::uint64_t slide, char letter, std::size_t length) {
  return R"({"type":"setNotes","slide":)" + std::to_string(slide) + R"(,"notes":")" + std::string(length, letter) +
         R"("})";
}

TEST(HistoryBytes, WhatAnInverseHolds) {
  auto d = PriskDocument::create();
  const std::size_t base = prisk_core::doc::history_bytes(command_of(R"({"type":"deleteSlides","ids":[1]})"));
  EXPECT_EQ(prisk_core::doc::history_bytes(command_of(set_notes(1, 'a', 5000))), base + 5000);
  const auto slide = d.presentation.slides.at(0);
  const std::size_t slide_text = json::to_text(slide).size();
  prisk_core::command::RestoreSlideContent restore{{slide, slide}};
  EXPECT_EQ(prisk_core::doc::history_bytes(PriskCommand(restore)), base + 2 * slide_text);
  prisk_core::command::Compound both{{PriskCommand(restore), command_of(set_notes(1, 'a', 10))}};
  EXPECT_EQ(prisk_core::doc::history_bytes(PriskCommand(both)), 3 * base + 2 * slide_text + 10);
}

TEST(HistoryBytes, LargeNotesSetAgainKeepOnlyTheNewestStepsThatFit) {
  auto document = PriskDocument::create();
  const std::uint64_t slide = document.presentation.slides.at(0).id.value;
  constexpr std::size_t kNotes = 1 << 20;
  prisk_core::dispatch::Host host(std::move(document), app_common::host::window_history_limit, 5 * kNotes / 2);
  for (char letter : std::string("abcdef")) ASSERT_TRUE(host.apply(command_of(set_notes(slide, letter, kNotes))));
  // Each inverse holds the notes before it: the newest two fit, a third would not.
  EXPECT_EQ(host.undo_depth(), 2u);
  EXPECT_LE(host.history_bytes(), 5 * kNotes / 2);
  ASSERT_TRUE(host.undo());
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(host.document().presentation.slides.at(0).notes, std::string(kNotes, 'd'));
  EXPECT_EQ(host.undo_depth(), 0u);
  ASSERT_TRUE(host.redo());
  EXPECT_EQ(host.document().presentation.slides.at(0).notes, std::string(kNotes, 'e'));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
