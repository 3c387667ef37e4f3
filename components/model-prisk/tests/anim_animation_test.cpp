#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/anim/animation.hpp"
#include "model_prisk/anim/trigger_order.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::NodeId;
using namespace model_prisk::anim;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

Animation make(AnimationKind kind, Effect effect, const std::function<void(Animation&)>& edit = {}) {
  Animation a;
  a.id = NodeId{1};
  a.shape = NodeId{2};
  a.kind = kind;
  a.effect = effect;
  a.duration_ms = 500;
  if (edit) edit(a);
  return a;
}

constexpr auto kEntrance = AnimationKind::Entrance;
constexpr auto kEmphasis = AnimationKind::Emphasis;
constexpr auto kExit = AnimationKind::Exit;
constexpr auto kPath = AnimationKind::Path;
constexpr auto kMedia = AnimationKind::Media;

TEST(Animation, MinimalFormAndDefaults) {
  const std::string minimal = R"({"id":1,"shape":2,"kind":"entrance","effect":"fade","durationMs":500})";
  const Animation fade = make(kEntrance, Effect::Fade);
  expect_reads<Animation>({
      {minimal, fade},
      {R"({"durationMs":500,"effect":"fade","kind":"entrance","shape":2,"id":1,"extra":{}})", fade},
      {R"([1,2,"entrance","fade","onClick",500])", fade},
      {R"({"id":1,"shape":2,"kind":"entrance","effect":"fade","durationMs":500,"direction":null,"amount":null,)"
       R"("color":null,"path":null,"repeat":null,"build":null,"iterate":null,"startOn":null})",
       fade},
      {R"({"id":1,"shape":2,"kind":{"entrance":null},"effect":{"fade":null},"durationMs":500})", fade},
  });
  EXPECT_EQ(rewritten<Animation>(minimal),
            R"({"id":1,"shape":2,"kind":"entrance","effect":"fade","trigger":"onClick","durationMs":500,"delayMs":0})");
}

TEST(Animation, EveryMemberWritten) {
  const Animation full = make(kEmphasis, Effect::Spin, [](Animation& a) {
    a.trigger = Trigger::AfterPrevious;
    a.delay_ms = 250;
    a.direction = Direction::LeftUp;
    a.amount = -90;
    a.color = "aabbcc";
    a.path = "M 0 0 E";
    a.auto_reverse = true;
    a.repeat = Repeat{UntilEndOfSlide{}};
    a.rewind = true;
    a.build = TextBuild{1, false, false};
    a.iterate = Iterate{IterateUnit::Letter, 10000};
    a.start_on = StartOn{NodeId{7}};
  });
  const std::string text =
      R"({"id":1,"shape":2,"kind":"emphasis","effect":"spin","trigger":"afterPrevious","durationMs":500,)"
      R"("delayMs":250,"direction":"leftUp","amount":-90,"color":"aabbcc","path":"M 0 0 E","autoReverse":true,)"
      R"("repeat":{"kind":"untilEndOfSlide"},"rewind":true,"build":{"level":1},)"
      R"("iterate":{"unit":"letter","delayPct":10000},"startOn":{"kind":"click","value":7}})";
  EXPECT_EQ(json::to_text(full), text);
  expect_reads<Animation>({{text, full}});
  // False flags are left out, also when they were given.
  EXPECT_EQ(
      rewritten<Animation>(
          R"({"id":1,"shape":2,"kind":"exit","effect":"appear","durationMs":0,"autoReverse":false,"rewind":false})"),
      R"({"id":1,"shape":2,"kind":"exit","effect":"appear","trigger":"onClick","durationMs":0,"delayMs":0})");
}

TEST(Animation, ReadErrors) {
  expect_read_errors<Animation>({
      {R"({"id":1,"shape":2,"kind":"entrance","effect":"fade"})", "missing field `durationMs`"},
      {R"({"durationMs":1})", "missing field `id`"},
      {R"({"id":1,"durationMs":1,"effect":"fade"})", "missing field `shape`"},
      {R"({"id":1,"shape":2,"durationMs":1,"effect":"fade"})", "missing field `kind`"},
      {R"({"id":1,"shape":2,"kind":"exit","durationMs":1})", "missing field `effect`"},
      {R"({"id":1,"id":1})", "duplicate field `id`"},
      {R"([1,2,"entrance","fade","onClick"])", "invalid length 5, expected struct Animation with 17 elements"},
      {R"([1,2,"entrance"])", "invalid length 3, expected struct Animation with 17 elements"},
      {R"({"id":1,"shape":2,"kind":"entrance","effect":"fly","durationMs":1})",
       "unknown variant `fly`, expected one of `appear`, `fade`, `flyIn`, `float`, `split`, `wipe`, `circle`, "
       "`box`, `diamond`, `plus`, `wheel`, `randomBars`, `growTurn`, `zoom`, `swivel`, `bounce`, `pulse`, "
       "`colorPulse`, `teeter`, `spin`, `growShrink`, `desaturate`, `darken`, `lighten`, `transparency`, "
       "`objectColor`, `lineColor`, `fillColor`, `brushColor`, `fontColor`, `underline`, `boldFlash`, "
       "`boldReveal`, `wave`, `pathLines`, `pathArcs`, `pathTurns`, `pathShapes`, `pathLoops`, `pathCustom`, "
       "`mediaPlay`, `mediaPause`, `mediaStop`"},
      {R"({"id":1,"shape":2,"kind":"enter","effect":"fade","durationMs":1})",
       "unknown variant `enter`, expected one of `entrance`, `emphasis`, `exit`, `path`, `media`"},
      {R"({"id":1,"shape":2,"kind":"exit","effect":"fade","trigger":"onclick","durationMs":1})",
       "unknown variant `onclick`, expected one of `onClick`, `withPrevious`, `afterPrevious`"},
      {R"({"id":1,"shape":2,"kind":"exit","effect":"fade","durationMs":4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"id":1,"shape":2,"kind":"exit","effect":"fade","durationMs":1,"amount":2147483648})",
       "invalid value: integer `2147483648`, expected i32"},
      {R"({"id":1,"shape":2,"kind":"exit","effect":"fade","durationMs":1,"delayMs":null})",
       "invalid type: null, expected u32"},
      {R"({"id":1,"shape":2,"kind":"exit","effect":"fade","durationMs":1,"trigger":null})",
       "invalid type: null, expected string or map",
       {Path::Buffered}},
      {R"("fade")", "invalid type: string \"fade\", expected struct Animation"},
  });
}

TEST(Animation, ValidationInCheckOrder) {
  struct Case {
    Animation animation;
    std::optional<std::string> message;
  };
  auto with = [](AnimationKind k, Effect e, const std::function<void(Animation&)>& edit) { return make(k, e, edit); };
  auto amount = [](Effect e, std::int32_t v) {
    return make(e <= Effect::Bounce ? kEntrance : kEmphasis, e, [v](Animation& a) { a.amount = v; });
  };
  auto colour = [](Effect e, const char* c) { return make(kEmphasis, e, [c](Animation& a) { a.color = c; }); };
  const std::vector<Case> cases = {
      // 1. kind
      {make(kExit, Effect::Bounce), std::nullopt},
      {make(kEmphasis, Effect::Fade), "effect Fade is not available for Emphasis animations"},
      {make(kEntrance, Effect::MediaPlay), "effect MediaPlay is not available for Entrance animations"},
      {make(kEntrance, Effect::Pulse), "effect Pulse is not available for Entrance animations"},
      {make(kEmphasis, Effect::PathLines), "effect PathLines is not available for Emphasis animations"},
      {make(kMedia, Effect::MediaStop), std::nullopt},
      {with(kEmphasis, Effect::Fade, [](Animation& a) { a.direction = Direction::Left; }),
       "effect Fade is not available for Emphasis animations"},
      // 2. direction
      {with(kEntrance, Effect::Float, [](Animation& a) { a.direction = Direction::Left; }),
       "direction Left does not apply to effect Float"},
      {with(kEntrance, Effect::Float, [](Animation& a) { a.direction = Direction::Up; }), std::nullopt},
      {with(kExit, Effect::Fade, [](Animation& a) { a.direction = Direction::In; }),
       "direction In does not apply to effect Fade"},
      {with(kEntrance, Effect::Zoom, [](Animation& a) { a.direction = Direction::SlideCenter; }), std::nullopt},
      {with(kEntrance, Effect::FlyIn, [](Animation& a) { a.direction = Direction::RightUp; }), std::nullopt},
      {with(kEntrance, Effect::FlyIn, [](Animation& a) { a.direction = Direction::Center; }),
       "direction Center does not apply to effect FlyIn"},
      {with(kPath, Effect::PathTurns, [](Animation& a) { a.direction = Direction::Left; }),
       "direction Left does not apply to effect PathTurns"},
      {with(kPath, Effect::PathTurns, [](Animation& a) { a.direction = Direction::RightDown; }), std::nullopt},
      {with(kEntrance, Effect::Split,
            [](Animation& a) {
              a.direction = Direction::Horizontal;
              a.amount = 3;
            }),
       "direction Horizontal does not apply to effect Split"},
      // 3. amount
      {amount(Effect::Wheel, 1), std::nullopt},
      {amount(Effect::Wheel, 4), std::nullopt},
      {amount(Effect::Wheel, 8), std::nullopt},
      {amount(Effect::Wheel, 0), "amount 0 does not apply to effect Wheel"},
      {amount(Effect::Wheel, 5), "amount 5 does not apply to effect Wheel"},
      {amount(Effect::Wheel, -1), "amount -1 does not apply to effect Wheel"},
      {amount(Effect::Spin, -90), std::nullopt},
      {amount(Effect::Spin, 2147483647), std::nullopt},
      {amount(Effect::Spin, 0), "amount 0 does not apply to effect Spin"},
      {amount(Effect::GrowShrink, 1), std::nullopt},
      {amount(Effect::GrowShrink, 1000), std::nullopt},
      {amount(Effect::GrowShrink, 0), "amount 0 does not apply to effect GrowShrink"},
      {amount(Effect::GrowShrink, 1001), "amount 1001 does not apply to effect GrowShrink"},
      {amount(Effect::Transparency, 0), std::nullopt},
      {amount(Effect::Transparency, 100), std::nullopt},
      {amount(Effect::Transparency, -1), "amount -1 does not apply to effect Transparency"},
      {amount(Effect::Transparency, 101), "amount 101 does not apply to effect Transparency"},
      {amount(Effect::Fade, 50), "amount 50 does not apply to effect Fade"},
      // 4. colour
      {colour(Effect::FontColor, "a1b2c3"), std::nullopt},
      {colour(Effect::ColorPulse, "A1B2C3"), std::nullopt},
      {colour(Effect::FontColor, "a1b2c\u00e9"), "colour \"a1b2c\u00e9\" is not RRGGBB"},
      {colour(Effect::FontColor, "#a1b2c3"), R"(colour "#a1b2c3" is not RRGGBB)"},
      {colour(Effect::FontColor, "a1b2c"), R"(colour "a1b2c" is not RRGGBB)"},
      {colour(Effect::FontColor, "a\"\\\n"), R"(colour "a\"\\\n" is not RRGGBB)"},
      {colour(Effect::Pulse, "a1b2c3"), "effect Pulse takes no colour"},
      {colour(Effect::Pulse, "#nope"), "effect Pulse takes no colour"},
      // 5. motion path
      {with(kExit, Effect::Fade, [](Animation& a) { a.path = "M 0 0 E"; }), "effect Fade takes no motion path"},
      {with(kPath, Effect::PathCustom, [](Animation& a) { a.path = "L 0 0"; }), "motion path must start with M"},
      {with(kPath, Effect::PathLoops, [](Animation& a) { a.path = "M 0 0 H 1"; }), "unexpected 'H' in motion path"},
      {with(kPath, Effect::PathCustom, [](Animation& a) { a.path = "M 0 0 C 1 1 2 2 3 3 E"; }), std::nullopt},
      {make(kPath, Effect::PathCustom), std::nullopt},
      // 6. repeat
      {with(kExit, Effect::Fade, [](Animation& a) { a.repeat = Repeat{0u}; }), "repeat count must be positive"},
      {with(kExit, Effect::Fade, [](Animation& a) { a.repeat = Repeat{1000u}; }), std::nullopt},
      {with(kExit, Effect::Fade, [](Animation& a) { a.repeat = Repeat{UntilNextClick{}}; }), std::nullopt},
      {with(kExit, Effect::Fade, [](Animation& a) { a.repeat = Repeat{UntilEndOfSlide{}}; }), std::nullopt},
      // 7. text build
      {with(kExit, Effect::Fade, [](Animation& a) { a.build = TextBuild{5, true, true}; }), std::nullopt},
      {with(kExit, Effect::Fade, [](Animation& a) { a.build = TextBuild{6, false, false}; }),
       "text build level 6 is above 5"},
      {with(kMedia, Effect::MediaPlay, [](Animation& a) { a.build = TextBuild{6, false, false}; }),
       "text build level 6 is above 5"},
      {with(kMedia, Effect::MediaPlay, [](Animation& a) { a.build = TextBuild{0, false, false}; }),
       "media commands have no text build"},
      // 8. iterate
      {with(kExit, Effect::Fade, [](Animation& a) { a.iterate = Iterate{IterateUnit::Word, 100000}; }), std::nullopt},
      {with(kExit, Effect::Fade, [](Animation& a) { a.iterate = Iterate{IterateUnit::Letter, 100001}; }),
       "letter/word delay 100001 is above 100 %"},
      {with(kExit, Effect::Fade, [](Animation& a) { a.iterate = Iterate{IterateUnit::Letter, 150000}; }),
       "letter/word delay 150000 is above 100 %"},
      // 9. start-on trigger
      {with(kExit, Effect::Fade, [](Animation& a) { a.start_on = StartOn{BookmarkTrigger{NodeId{3}, ""}}; }),
       "a bookmark trigger needs a bookmark name"},
      {with(kExit, Effect::Fade, [](Animation& a) { a.start_on = StartOn{BookmarkTrigger{NodeId{3}, " "}}; }),
       std::nullopt},
      {with(kExit, Effect::Fade, [](Animation& a) { a.start_on = StartOn{NodeId{99}}; }), std::nullopt},
      // Duration, delay and trigger take any value.
      {with(kExit, Effect::Fade,
            [](Animation& a) {
              a.duration_ms = 0;
              a.delay_ms = 4294967295u;
              a.trigger = Trigger::WithPrevious;
            }),
       std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.animation.validate(), c.message) << json::to_text(c.animation);
}

TEST(Animation, EffectivePath) {
  struct Case {
    Animation animation;
    std::optional<std::string> path;
  };
  auto dir = [](Effect e, Direction d) { return make(kPath, e, [d](Animation& a) { a.direction = d; }); };
  const std::vector<Case> cases = {
      {make(kPath, Effect::PathLines), "M 0 0 L 0 0.25 E"},
      {dir(Effect::PathLines, Direction::Left), "M 0 0 L -0.25 0 E"},
      {dir(Effect::PathArcs, Direction::Up),
       "M 0 0 C 0 -0.069 0.056 -0.125 0.125 -0.125 C 0.194 -0.125 0.25 -0.069 0.25 0 E"},
      {make(kPath, Effect::PathTurns), "M 0 0 L 0.125 0 C 0.194 0 0.25 0.056 0.25 0.125 L 0.25 0.25 E"},
      {make(kPath, Effect::PathLoops, [](Animation& a) { a.path = "M 0 0 L 1 1 E"; }), "M 0 0 L 1 1 E"},
      // An explicit path is taken whatever the effect, as it stands.
      {make(kExit, Effect::Fade, [](Animation& a) { a.path = "m 0 0 l 1 1"; }), "m 0 0 l 1 1"},
      {make(kPath, Effect::PathCustom), std::nullopt},
      {make(kExit, Effect::Fade), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.animation.effective_path(), c.path) << json::to_text(c.animation);
}

TEST(Animation, TriggerOrderGroupsByFirstAppearance) {
  auto anim = [](std::uint64_t id, std::optional<StartOn> on) {
    return make(kExit, Effect::Fade, [&](Animation& a) {
      a.id = NodeId{id};
      a.start_on = on;
    });
  };
  const StartOn click7{NodeId{7}};
  const StartOn intro9{BookmarkTrigger{NodeId{9}, "intro"}};
  // A, B, C, D, E
  std::vector<Animation> list = {anim(1, std::nullopt), anim(2, click7), anim(3, std::nullopt), anim(4, intro9),
                                 anim(5, StartOn{NodeId{7}})};
  const auto triggers = start_triggers(list);
  EXPECT_EQ(triggers, (std::vector<std::optional<StartOn>>{std::nullopt, click7, intro9}));
  std::vector<std::size_t> keys;
  for (const auto& a : list) keys.push_back(trigger_order_key(triggers, a));
  EXPECT_EQ(keys, (std::vector<std::size_t>{0, 1, 0, 2, 1}));

  std::ranges::stable_sort(list, {}, [&](const Animation& a) { return trigger_order_key(triggers, a); });
  std::vector<std::uint64_t> order;
  for (const auto& a : list) order.push_back(a.id.value);
  EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 3, 2, 5, 4}));

  // Bookmark names differing only in case form two groups; a bookmark never equals a click.
  const std::vector<Animation> named = {anim(1, StartOn{BookmarkTrigger{NodeId{9}, "Intro"}}), anim(2, intro9),
                                        anim(3, StartOn{BookmarkTrigger{NodeId{7}, ""}}), anim(4, click7)};
  EXPECT_EQ(start_triggers(named).size(), 5u);
  // Only the main sequence: one entry, every key 0.
  const std::vector<Animation> plain = {anim(1, std::nullopt), anim(2, std::nullopt)};
  EXPECT_EQ(start_triggers(plain).size(), 1u);
  EXPECT_EQ(trigger_order_key(start_triggers(plain), plain[1]), 0u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
