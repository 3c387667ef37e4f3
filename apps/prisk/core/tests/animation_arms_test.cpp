// The animation commands: where an effect ends up once the list is regrouped by trigger, the
// refusals in their order, and undo and redo through the command helper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::anim::Animation;

// Without `clicked`, start_on keeps its default and the effect counts as part of the main
// sequence. With it, the effect waits for a click on that shape, so effect(30, 2, 3) animates
// shape 2 when shape 3 is clicked.
Animation effect(std::uint64_t id, std::uint64_t shape, std::optional<std::uint64_t> clicked = std::nullopt) {
  Animation a;
  a.id = NodeId{id};
  a.shape = NodeId{shape};
  a.duration_ms = 500;
  if (clicked) a.start_on = model_prisk::anim::StartOn{NodeId{*clicked}};
  return a;
}

// Slide 1 holds its placeholders 2 and 3 and a group 20 of shape 21; slide 4 holds 5 and 6.
// Slide 1's effects are given; ids from 50 on are free.
PriskDocument animated(std::vector<Animation> effects) {
  Presentation p = with_slides(2);
  p.slides[0].shapes.push_back(group(20, {rectangle(21, 0, 0)}));
  p.slides[0].animations = std::move(effects);
  // Keeps fresh ids predictable: the first id handed out is 50, above the shapes 20 and 21 and the
  // effect ids 30 to 40 that the tests choose by hand.
  p.next_id = 50;
  return document_of(std::move(p));
}

// Reads the stored list of slide 1 and not a sorted view, so a comparison with it also checks the
// regrouping by trigger.
std::vector<std::uint64_t> order(const PriskDocument& d) {
  std::vector<std::uint64_t> out;
  for (const auto& a : d.presentation.slides[0].animations) out.push_back(a.id.value);
  return out;
}

// Builds the JSON by splicing. `at` lands right behind the newId number and `extra` behind
// durationMs inside the animation object, so each must be empty or start with a comma. The
// animation's own id of 0 is a filler: the effect ends up under newId, or under a fresh id when
// newId is negative.
std::string add(const std::string& at, std::int64_t new_id, std::uint64_t shape = 2, const std::string& extra = "",
                const std::string& name = "fade") {
  return R"({"type":"addAnimation","slide":1,"newId":)" + std::to_string(new_id) + at +
         R"(,"animation":{"id":0,"shape":)" + std::to_string(shape) + R"(,"kind":"entrance","effect":")" + name +
         R"(","durationMs":400)" + extra + "}}";
}

// `before` is the effect list of slide 1 and `after` the ids expected there, in stored order, once
// the command has run.
struct OrderCase {
  const char* what;
  std::vector<Animation> before;
  std::string command;
  std::vector<std::uint64_t> after;
};

// An index is applied first and the regrouping follows: main sequence effects come before
// triggered ones, and the order within the main sequence stays. Effect 60 triggered by shape 3 and
// added at index 0 of 30, 31, 32 would stand first, yet ends as 30, 31, 32, 60.
TEST(AnimationCommandsTest, WhereEffectsEndUp) {
  const std::vector<Animation> main3{effect(30, 2), effect(31, 3), effect(32, 21)};
  const std::vector<Animation> main_then_triggered{effect(31, 3), effect(30, 2, 3)};
  const std::vector<OrderCase> cases{
      {"added at the end position", main3, add(R"(,"index":3)", 60), {30, 31, 32, 60}},
      {"added without a position", main3, add("", 60), {30, 31, 32, 60}},
      {"added first", main3, add(R"(,"index":0)", 60), {60, 30, 31, 32}},
      {"added on a shape inside a group", {}, add("", 60, 21), {60}},
      // The list as a file may bring it, a triggered effect first: any edit regroups it.
      {"added in front of a triggered effect", {effect(30, 2, 3)}, add(R"(,"index":0)", 60), {60, 30}},
      {"added after a triggered effect, regrouped before it", {effect(30, 2, 3)}, add("", 60), {60, 30}},
      {"added triggered, at the front",
       main3,
       add(R"(,"index":0)", 60, 2, R"(,"startOn":{"kind":"click","value":3})"),
       {30, 31, 32, 60}},
      {"removed", main3, R"({"type":"removeAnimation","id":31})", {30, 32}},
      {"the first moved to the last place", main3, R"({"type":"reorderAnimation","id":30,"index":2})", {31, 32, 30}},
      {"the last moved to the first place", main3, R"({"type":"reorderAnimation","id":32,"index":0})", {32, 30, 31}},
      {"a triggered effect moved first, regrouped back",
       main_then_triggered,
       R"({"type":"reorderAnimation","id":30,"index":0})",
       {31, 30}},
      {"put in a given order", main3, R"({"type":"setAnimationOrder","slide":1,"order":[32,30,31]})", {32, 30, 31}},
      {"an empty order for an empty list", {}, R"({"type":"setAnimationOrder","slide":1,"order":[]})", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each case, since the command changes it and `before` differs from row to
    // row.
    auto d = animated(c.before);
    auto checked = expect_applies(d, c.command);
    // Must be an assertion that stops the test, because `checked` is dereferenced below.
    ASSERT_TRUE(checked);
    EXPECT_EQ(order(d), c.after);
    // The patch names slide 1 alone, even where the list comes out empty as before.
    ASSERT_EQ(checked->patch.slides.size(), 1u);
    EXPECT_EQ(checked->patch.slides[0].id, NodeId{1});
  }
}

TEST(AnimationCommandsTest, AddedEffectsTakeTheirIdAndKeepWhatTheyCarry) {
  auto d = animated({effect(30, 2)});
  // A negative newId asks the document for an id. Here -1 becomes 50, the value of next_id in
  // animated().
  auto checked = expect_applies(d, add("", -1, 3, R"(,"delayMs":250)"));
  ASSERT_TRUE(checked);
  // No index was given, so the effect is appended behind effect 30 and sits at position 1.
  const Animation& added = d.presentation.slides[0].animations[1];
  EXPECT_EQ(added.id, NodeId{50});
  EXPECT_EQ(added.shape, NodeId{3});
  EXPECT_EQ(added.delay_ms, 250u);
  // The id map tells the sender which real id its placeholder became, here -1 to 50.
  EXPECT_EQ(checked->patch.id_map, (std::vector<std::pair<std::int64_t, NodeId>>{{-1, NodeId{50}}}));
  // The lookup by id must find the new effect as well, together with the slide that holds it.
  EXPECT_EQ(d.presentation.find_animation(NodeId{50})->slide->id, NodeId{1});
}

// A direction named in the patch and one left over from the old effect are treated differently.
// Asking for Float with direction left is refused, while switching a fly-in from the left to Float
// drops the old direction silently.
TEST(AnimationCommandsTest, UpdatedEffectsDropWhatTheNewEffectCannotUse) {
  Animation fly = effect(30, 2);
  fly.effect = model_prisk::anim::Effect::FlyIn;
  fly.direction = model_prisk::anim::Direction::Left;
  auto d = animated({fly});
  // Comes before the accepted update on the same document, while effect 30 still is a fly-in with
  // a direction.
  expect_refused(d, R"({"type":"updateAnimation","id":30,"patch":{"effect":"float","direction":"left"}})",
                 invalid_command("direction Left does not apply to effect Float"));
  ASSERT_TRUE(expect_applies(d, R"({"type":"updateAnimation","id":30,"patch":{"effect":"float","durationMs":900}})"));
  const Animation& now = d.presentation.slides[0].animations[0];
  EXPECT_EQ(now.effect, model_prisk::anim::Effect::Float);
  EXPECT_FALSE(now.direction);
  EXPECT_EQ(now.duration_ms, 900u);
  // Triggered by a shape, the effect moves behind the main sequence.
  d = animated({effect(30, 2), effect(31, 3)});
  ASSERT_TRUE(
      expect_applies(d, R"({"type":"updateAnimation","id":30,"patch":{"startOn":{"kind":"click","value":21}}})"));
  // Effect 30 stood first. With a trigger it leaves the main sequence, so 31 moves up and the
  // order becomes 31, 30.
  EXPECT_EQ(order(d), (std::vector<std::uint64_t>{31, 30}));
}

// The first rows break several rules at once to pin the order of the checks: slide, index, shape,
// effect, then id. add("", 2, 5, "", "pulse") has a foreign shape, an unsuitable effect and a used
// id, and the shape is what gets reported.
TEST(AnimationCommandsTest, Refusals) {
  // With two effects, adding allows index 2, the end position, while moving stops at 1, because a
  // moved effect needs an existing place. Hence the ranges 0..=2 and 0..2 in the messages.
  const std::vector<Animation> main2{effect(30, 2), effect(31, 3)};
  // One message covers a repeated id, a missing id, a surplus entry and an id from another slide.
  const std::string every = "the order must list every animation of the slide once";
  const struct {
    std::string command;
    PriskError error;
  } cases[] = {
      {R"({"type":"addAnimation","slide":99,"newId":-1,"index":9,)"
       R"("animation":{"id":0,"shape":5,"kind":"entrance","effect":"fade","durationMs":1}})",
       PriskError{PriskError::UnknownSlide{NodeId{99}}}},
      {add(R"(,"index":3)", -1, 5), invalid_command("animation index 3 out of range 0..=2")},
      {add("", 2, 5, "", "pulse"), invalid_command("shape 5 is not on slide 1")},
      {add("", 2, 3, "", "pulse"), invalid_command("effect Pulse is not available for Entrance animations")},
      {add("", 2), invalid_command("id 2 is already in use")},
      {add("", 31), invalid_command("id 31 is already in use")},
      {add("", -1, 2, R"(,"startOn":{"kind":"click","value":5})"),
       invalid_command("animation 50 is triggered by shape 5, which is not on the slide")},
      {R"({"type":"updateAnimation","id":77,"patch":{}})", invalid_command("unknown animation 77")},
      {R"({"type":"updateAnimation","id":31,"patch":{"startOn":{"kind":"click","value":6}}})",
       invalid_command("animation 31 is triggered by shape 6, which is not on the slide")},
      {R"({"type":"removeAnimation","id":77})", invalid_command("unknown animation 77")},
      {R"({"type":"reorderAnimation","id":77,"index":0})", invalid_command("unknown animation 77")},
      {R"({"type":"reorderAnimation","id":30,"index":2})", invalid_command("animation index 2 out of range 0..2")},
      {R"({"type":"setAnimationOrder","slide":99,"order":[]})", PriskError{PriskError::UnknownSlide{NodeId{99}}}},
      {R"({"type":"setAnimationOrder","slide":1,"order":[30,30]})", invalid_command(every)},
      {R"({"type":"setAnimationOrder","slide":1,"order":[31]})", invalid_command(every)},
      {R"({"type":"setAnimationOrder","slide":1,"order":[30,31,31]})", invalid_command(every)},
      {R"({"type":"setAnimationOrder","slide":1,"order":[30,40]})", invalid_command(every)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto d = animated(main2);
    // Gives slide 4 an effect 40, so that [30,40] names two existing effects and fails only
    // because 40 belongs elsewhere.
    d.presentation.slides[1].animations = {effect(40, 5)};
    expect_refused(d, c.command, c.error);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
