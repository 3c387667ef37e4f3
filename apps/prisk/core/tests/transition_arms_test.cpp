// The transition commands: what each slide keeps, the refusals in their order, and undo and redo
// through the command helper.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::anim::Transition;
using model_prisk::anim::TransitionKind;

// Direction, option, sound and automatic advance stay unset, so a test adds just what its case
// needs.
Transition of_kind(TransitionKind kind, std::uint32_t ms) {
  Transition t;
  t.kind = kind;
  t.duration_ms = ms;
  return t;
}

// Has one entry per slide in slide order, empty where there is no transition. Comparing the whole
// list also shows that slides a command did not name were left alone.
std::vector<std::optional<Transition>> transitions(const PriskDocument& d) {
  std::vector<std::optional<Transition>> out;
  for (const auto& s : d.presentation.slides) out.push_back(s.transition);
  return out;
}

TEST(TransitionCommandsTest, WhatEachSlideKeeps) {
  const Transition push = [] {
    Transition t = of_kind(TransitionKind::Push, 500);
    t.direction = model_prisk::anim::Direction::Left;
    return t;
  }();
  // Shows nothing and takes no time, but it moves on after three seconds. That is enough for it to
  // count as a transition and be stored.
  const Transition timed_none = [] {
    Transition t = of_kind(TransitionKind::None, 0);
    t.advance_after_ms = 3000;
    return t;
  }();
  const Transition fade = of_kind(TransitionKind::Fade, 700);
  // The three slides have the ids 1, 4 and 7, so slide 7 is the last entry of a list. A duration
  // alone does not make a transition: kind none with 700 ms is stored as no transition at all.
  const struct {
    const char* what;
    const char* command;
    std::vector<std::optional<Transition>> after;
    // Counts slides, not mentions: [1,4,1] edits two. Applying to all counts three, including the
    // slide that was copied from.
    std::size_t edited;
  } cases[] = {
      {"one transition for two slides",
       R"({"type":"setTransition","slides":[7,1],)"
       R"("transition":{"kind":"push","direction":"left","durationMs":500}})",
       {push, std::nullopt, push},
       2},
      {"a slide listed twice edited once",
       R"({"type":"setTransition","slides":[1,4,1],)"
       R"("transition":{"kind":"push","direction":"left","durationMs":500}})",
       {push, push, fade},
       2},
      {"an empty transition stored as none",
       R"({"type":"setTransition","slides":[7],)"
       R"("transition":{"kind":"none","durationMs":700}})",
       {std::nullopt, std::nullopt, std::nullopt},
       1},
      {"a transition that only advances by itself kept",
       R"({"type":"setTransition","slides":[1],"transition":{"kind":"none","durationMs":0,"advanceAfterMs":3000}})",
       {timed_none, std::nullopt, fade},
       1},
      {"removed", R"({"type":"setTransition","slides":[7]})", {std::nullopt, std::nullopt, std::nullopt}, 1},
      {"one slide's for all", R"({"type":"applyTransitionToAll","from":7})", {fade, fade, fade}, 3},
      {"a slide without one removes all",
       R"({"type":"applyTransitionToAll","from":4})",
       {std::nullopt, std::nullopt, std::nullopt},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = document_of(with_slides(3));
    // Gives slide 7 the one transition at the start. Cases that leave this slide out expect the
    // fade to survive.
    d.presentation.slides[2].transition = fade;
    auto checked = expect_applies(d, c.command);
    ASSERT_TRUE(checked);
    EXPECT_EQ(transitions(d), c.after);
    EXPECT_EQ(checked->patch.slides.size(), c.edited);
    // The inverse has to cover the same slides as the patch. Reading it as RestoreSlideContent
    // also fails the test if another kind of inverse comes back.
    EXPECT_EQ(std::get<prisk_core::command::RestoreSlideContent>(checked->inverse).slides.size(), c.edited);
  }
}

TEST(TransitionCommandsTest, Refusals) {
  // The first three cases name slide 99, which does not exist, next to a fault in the transition,
  // so the error returned shows which check ran first. With [1,99,98] the first unknown slide in
  // the list is the one reported. Removing a transition checks the slides too.
  const struct {
    const char* command;
    PriskError error;
  } cases[] = {
      // The transition's own rules and its sound come before the slides.
      {R"({"type":"setTransition","slides":[99],"transition":{"kind":"fade","direction":"left","durationMs":1}})",
       invalid_command("direction Left does not apply to transition Fade")},
      {R"({"type":"setTransition","slides":[99],"transition":{"kind":"reveal","option":"double","durationMs":1}})",
       invalid_command("option Double does not apply to transition Reveal")},
      {R"({"type":"setTransition","slides":[99],"transition":{"kind":"fade","durationMs":1,)"
       R"("sound":{"kind":"play","value":{"media":9}}}})",
       PriskError{PriskError::UnknownMedia{9}}},
      {R"({"type":"setTransition","slides":[1,99,98],"transition":{"kind":"fade","durationMs":1}})",
       PriskError{PriskError::UnknownSlide{NodeId{99}}}},
      {R"({"type":"setTransition","slides":[98]})", PriskError{PriskError::UnknownSlide{NodeId{98}}}},
      {R"({"type":"applyTransitionToAll","from":99})", PriskError{PriskError::UnknownSlide{NodeId{99}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Two slides, with the ids 1 and 4, so 98 and 99 are unknown.
    auto d = document_of(with_slides(2));
    expect_refused(d, c.command, c.error);
  }
}

// A transition copied from a slide is checked as a new one: a file may bring one the rules refuse.
TEST(TransitionCommandsTest, ACopiedTransitionIsCheckedAgain) {
  auto d = document_of(with_slides(2));
  Transition odd = of_kind(TransitionKind::Fade, 300);
  odd.direction = model_prisk::anim::Direction::Up;
  // Set on the document directly, since a command would refuse a fade with a direction. This is
  // slide 4, the one the command copies from.
  d.presentation.slides[1].transition = odd;
  expect_refused(d, R"({"type":"applyTransitionToAll","from":4})",
                 invalid_command("direction Up does not apply to transition Fade"));
}

// The members follow the slide list, so they start with a comma or are empty; empty ones ask for
// the sound to be taken away. Slide 1 is listed twice, and slide 4 is left out so that it shows an
// untouched slide.
std::string sound(const std::string& members) {
  return R"({"type":"setTransitionSound","slides":[1,7,1])" + members + "}";
}

TEST(TransitionSoundCommandTest, StoredSoundsAndTheirTypes) {
  // The second case gives no content type, and the bytes are then stored as audio/wav.
  const struct {
    const char* members;
    const char* stored_as;
  } cases[] = {
      {R"(,"contentType":"audio/mpeg","bytesBase64":"UklGRg==","loop":true)", "audio/mpeg"},
      {R"(,"bytesBase64":"UklGRg==")", "audio/wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.members);
    auto d = document_of(with_slides(3));
    d.presentation.slides[2].transition = of_kind(TransitionKind::Fade, 700);
    auto checked = expect_applies(d, sound(c.members));
    ASSERT_TRUE(checked);
    // Two slides use the sound, yet the bytes are stored once. The check also has to hold before
    // the first item is read below.
    ASSERT_EQ(d.presentation.media.size(), 1u);
    const auto& [id, item] = *d.presentation.media.iter().begin();
    EXPECT_EQ(item.content_type, c.stored_as);
    // A slide without a transition gets a silent one that only carries the sound; one with a
    // transition keeps it and gains the sound.
    Transition carrier = of_kind(TransitionKind::None, 0);
    Transition faded = of_kind(TransitionKind::Fade, 700);
    // The flag is the loop setting. The audio/mpeg case is the one that asks for looping, so its
    // type serves to tell the two cases apart.
    carrier.sound = faded.sound = model_prisk::anim::PlaySound{id, std::string_view(c.stored_as) == "audio/mpeg"};
    EXPECT_EQ(transitions(d), (std::vector<std::optional<Transition>>{carrier, std::nullopt, faded}));
    // Undo restores the slides first and removes the sound second, so no slide still refers to the
    // item when it goes.
    const auto& steps = std::get<prisk_core::command::Compound>(checked->inverse).commands;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind(), prisk_core::command::Kind::RestoreSlideContent);
    EXPECT_EQ(steps[1], PriskCommand(prisk_core::command::RemoveMedia{id}));

    // The same bytes again are the item already stored: nothing to remove on undo.
    checked = expect_applies(d, sound(c.members));
    ASSERT_TRUE(checked);
    // A plain restore instead of a compound: removing the item here would take it from the state
    // that undo returns to, where the first command had already stored it.
    EXPECT_EQ(checked->inverse.kind(), prisk_core::command::Kind::RestoreSlideContent);

    // Taking the sound away again takes away the transition it made, and only that one.
    ASSERT_TRUE(expect_applies(d, sound("")));
    // Slide 1 had a transition just to carry the sound, so it is back to none. The fade on slide 7
    // does something without a sound and stays.
    EXPECT_EQ(transitions(d),
              (std::vector<std::optional<Transition>>{std::nullopt, std::nullopt, of_kind(TransitionKind::Fade, 700)}));
  }
}

TEST(TransitionSoundCommandTest, StoppingTheSoundBeforeKeepsTheTransition) {
  auto d = document_of(with_slides(3));
  Transition push = of_kind(TransitionKind::Push, 400);
  push.direction = model_prisk::anim::Direction::Up;
  push.advance_after_ms = 2000;
  d.presentation.slides[2].transition = push;
  // Stopping the sound before needs no bytes, so the loop flag and the content type are ignored
  // here. The same video/mp4 is refused when it comes with bytes.
  ASSERT_TRUE(expect_applies(d, sound(R"(,"stopPrevious":true,"loop":true,"contentType":"video/mp4")")));
  push.sound = model_prisk::anim::StopPreviousSound{};
  Transition carrier = of_kind(TransitionKind::None, 0);
  carrier.sound = push.sound;
  EXPECT_EQ(transitions(d), (std::vector<std::optional<Transition>>{carrier, std::nullopt, push}));
  // Stopping a sound refers to no media item, so nothing may be stored.
  EXPECT_TRUE(d.presentation.media.empty());
  // Without a sound, a transition that does something stays.
  ASSERT_TRUE(expect_applies(d, sound("")));
  // The expected push differs by its sound alone: the direction and the two-second advance must
  // survive both commands.
  push.sound.reset();
  EXPECT_EQ(transitions(d), (std::vector<std::optional<Transition>>{std::nullopt, std::nullopt, push}));
}

TEST(TransitionSoundCommandTest, RefusalsLeaveTheStoreAsItWas) {
  // The content type is checked before the bytes are decoded: "audio" with the broken text "U" is
  // refused for its type. The type needs a part after the slash, and its case matters, so
  // "Audio/wav" is refused. An unknown slide refuses the command even if another slide in the list
  // exists.
  const struct {
    std::string command;
    PriskError error;
  } cases[] = {
      {sound(R"(,"contentType":"video/mp4","bytesBase64":"UklGRg==")"), invalid_command("video/mp4 is no sound")},
      {sound(R"(,"contentType":"Audio/wav","bytesBase64":"UklGRg==")"), invalid_command("Audio/wav is no sound")},
      {sound(R"(,"contentType":"audio","bytesBase64":"UklGRg==")"), invalid_command("audio is no sound")},
      {sound(R"(,"contentType":"audio","bytesBase64":"U")"), invalid_command("audio is no sound")},
      {sound(R"(,"bytesBase64":"UklGRg=")"),
       PriskError{PriskError::BadRequest{"invalid base64: base64 length 7 is not a multiple of 4"}}},
      {R"({"type":"setTransitionSound","slides":[1,99],"bytesBase64":"UklGRg=="})",
       PriskError{PriskError::UnknownSlide{NodeId{99}}}},
      {R"({"type":"setTransitionSound","slides":[99],"bytesBase64":"AAAA"})",
       PriskError{PriskError::UnknownSlide{NodeId{99}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto d = document_of(with_slides(3));
    // The store starts with one item, so the refusals are tried against a store that already holds
    // something.
    d.presentation.media.insert("audio/wav", std::vector<std::uint8_t>{'R', 'I', 'F', 'F'});
    expect_refused(d, c.command, c.error);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
