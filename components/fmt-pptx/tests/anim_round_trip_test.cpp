// Writing a slide's animations and reading the timing back gives the same animations, except for
// what the reader derives rather than reads: a direction, amount, colour, path or repeat equal to
// the effect's default reads as unset, and effects without duration read with 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_fixture.hpp"
#include "fmt_pptx/anim/presets.hpp"
#include "fmt_pptx/anim/read_timing.hpp"
#include "model_prisk/anim/effect_rule.hpp"
#include "model_prisk/motion/default_path.hpp"
#include "model_prisk/motion/format_path.hpp"
#include "model_prisk/motion/parse_path.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_pptx_testing;
using model_prisk::anim::Direction;

// The two maps must mirror each other: node 10 is spid 4 and node 11 is spid 5 in both, so a
// written target reads back as the same node.
const std::map<NodeId, fmt_pptx::anim::Target> kTargets{{NodeId{10}, text_target(4, {0, 1, 0})},
                                                        {NodeId{11}, fmt_pptx::anim::Target{{}, 5, false, false}}};
const fmt_pptx::anim::ShapeMap kShapes{{4, NodeId{10}}, {5, NodeId{11}}};

// What the reader gives back for a written animation.
Animation expected_back(Animation a) {
  // The comparison covers the whole Animation and the reader leaves the id at 0, so the id used
  // for writing is cleared first.
  a.id = NodeId{0};
  if (fmt_pptx::anim::default_duration(a.effect) == 0) a.duration_ms = 0;
  if (a.direction == fmt_pptx::anim::default_direction(a.effect)) a.direction.reset();
  const std::pair<Effect, std::int32_t> default_amounts[] = {
      {Effect::Wheel, 1}, {Effect::Spin, 360}, {Effect::GrowShrink, 150}, {Effect::Transparency, 50}};
  // An amount is cleared only for its own effect: Spin with 360 comes back unset, while Spin with
  // 150 keeps its 150.
  for (auto [effect, amount] : default_amounts)
    if (a.effect == effect && a.amount == amount) a.amount.reset();
  if (a.color == "FF0000") a.color.reset();
  if (a.kind == AnimationKind::Path) {
    // The direction may have been cleared a few lines up, so the default has to be put back to
    // find the effect's fallback path.
    auto fallback = model_prisk::motion::default_path(
        a.effect, a.direction ? a.direction : fmt_pptx::anim::default_direction(a.effect));
    // Parsing and formatting again gives the path the spelling that both the fallback and the
    // reader's result are compared in. The parse result is dereferenced, so a path given here must
    // parse.
    if (a.path) a.path = model_prisk::motion::format_path(*model_prisk::motion::parse_path(*a.path));
    if (a.path == fallback) a.path.reset();
    // Must follow the reset above: a custom path left without a value comes back as this explicit
    // path of zero length, not as unset.
    if (a.effect == Effect::PathCustom && !a.path) a.path = "M 0 0 L 0 0 E";
  }
  // Repeats count in thousandths, so 1000 is a single run, the same as no repeat.
  if (a.repeat == model_prisk::anim::Repeat{std::uint32_t{1000}}) a.repeat.reset();
  return a;
}

// Writes one animation, reads it back and compares. A failing ASSERT leaves just this helper, so
// the caller's loops go on to the next combination.
void check_round_trip(const Animation& a) {
  El timing = timing_of({a}, kTargets);
  fmt_pptx::warn::Warnings w;
  auto back = fmt_pptx::anim::read_timing(timing, kShapes, w);
  auto warned = lines(w);
  // The message is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(warned.empty()) << warned.front();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0], expected_back(a));
}

// Every kind, effect, direction and amount that validation accepts.
TEST(AnimRoundTrip, EveryEffectDirectionAndAmount) {
  std::size_t checked = 0;
  for (std::size_t e = 0; e < model_prisk::anim::kEffectCount; ++e) {
    const auto effect = static_cast<Effect>(e);
    const auto& rule = model_prisk::anim::effect_rule(effect);
    // Each range is tried at both ends and at a point a third of the way up: 10 to 100 would add
    // 10, 100 and 40. The unset amount comes first.
    std::vector<std::optional<std::int32_t>> amounts{std::nullopt};
    for (const auto& range : rule.amounts) {
      amounts.push_back(range.min);
      amounts.push_back(range.max);
      amounts.push_back(range.min + (range.max - range.min) / 3);
    }
    for (std::size_t k = 0; k < 5; ++k) {
      const auto kind = static_cast<AnimationKind>(k);
      if (!rule.available_for(kind)) continue;
      // -1 stands for no direction. The cast to int keeps the comparison signed; against an
      // unsigned count, -1 would turn into a huge value and the loop would not run.
      for (int d = -1; d < static_cast<int>(model_prisk::anim::kDirectionCount); ++d) {
        for (const auto& amount : amounts) {
          Animation a = animation(1, 10, kind, effect, Trigger::OnClick, 1000);
          if (d >= 0) a.direction = static_cast<Direction>(d);
          a.amount = amount;
          if (rule.takes_colour()) a.color = "00FF00";
          if (kind == AnimationKind::Media) a.start_on = model_prisk::anim::StartOn{NodeId{11}};
          // validate() gives a value when it rejects the animation, so the loops can combine
          // everything blindly and leave the filtering to it.
          if (a.validate()) continue;
          SCOPED_TRACE(std::to_string(e) + " kind " + std::to_string(k) + " dir " + std::to_string(d) + " amount " +
                       (amount ? std::to_string(*amount) : "-"));
          check_round_trip(a);
          ++checked;
        }
      }
    }
  }
  // Guards against an empty pass: if validation turned down nearly everything, the loops would
  // check next to nothing and still succeed.
  EXPECT_GT(checked, 100u);
}

TEST(AnimRoundTrip, TimingOptions) {
  using model_prisk::anim::Repeat;
  struct Variant {
    std::string_view name;
    void (*apply)(Animation&);
  };
  const Variant variants[] = {
      {"with previous", [](Animation& a) { a.trigger = Trigger::WithPrevious; }},
      {"after previous, delayed", [](Animation& a) { a.trigger = Trigger::AfterPrevious, a.delay_ms = 250; }},
      {"auto reverse", [](Animation& a) { a.auto_reverse = true; }},
      {"twice", [](Animation& a) { a.repeat = Repeat{std::uint32_t{2000}}; }},
      {"once", [](Animation& a) { a.repeat = Repeat{std::uint32_t{1000}}; }},
      {"until next click", [](Animation& a) { a.repeat = Repeat{model_prisk::anim::UntilNextClick{}}; }},
      {"until end of slide", [](Animation& a) { a.repeat = Repeat{model_prisk::anim::UntilEndOfSlide{}}; }},
      {"rewind", [](Animation& a) { a.rewind = true; }},
      {"by letter",
       [](Animation& a) { a.iterate = model_prisk::anim::Iterate{model_prisk::anim::IterateUnit::Letter, 5000}; }},
      {"by word",
       [](Animation& a) { a.iterate = model_prisk::anim::Iterate{model_prisk::anim::IterateUnit::Word, 100000}; }},
      {"all at once", [](Animation& a) { a.build = model_prisk::anim::TextBuild{0, false, false}; }},
      {"by paragraph", [](Animation& a) { a.build = model_prisk::anim::TextBuild{1, false, false}; }},
      {"second level, reversed, with background",
       [](Animation& a) { a.build = model_prisk::anim::TextBuild{2, true, true}; }},
      {"after previous by paragraph",
       [](Animation& a) {
         a.trigger = Trigger::AfterPrevious, a.build = model_prisk::anim::TextBuild{1, false, true};
       }},
      {"on a click", [](Animation& a) { a.start_on = model_prisk::anim::StartOn{NodeId{11}}; }},
      {"at a bookmark",
       [](Animation& a) {
         a.start_on = model_prisk::anim::StartOn{model_prisk::anim::BookmarkTrigger{NodeId{11}, "b"}};
       }},
      {"own path", [](Animation& a) { a.path = "M 0 0 L 0.5 0.25 E"; }},
  };
  const std::pair<AnimationKind, Effect> effects[] = {{AnimationKind::Entrance, Effect::Fade},
                                                      {AnimationKind::Exit, Effect::FlyIn},
                                                      {AnimationKind::Emphasis, Effect::Teeter},
                                                      {AnimationKind::Path, Effect::PathCustom}};
  for (const auto& v : variants) {
    for (auto [kind, effect] : effects) {
      Animation a = animation(1, 10, kind, effect, Trigger::OnClick, 1000);
      v.apply(a);
      if (a.validate()) continue;
      SCOPED_TRACE(std::string(v.name) + " " + std::to_string(static_cast<int>(effect)));
      check_round_trip(a);
    }
  }
}

// Animation holds the effect but no preset number, so 23 is lost once it is read as Zoom and the
// writer uses its own number for Zoom.
TEST(AnimRoundTrip, AZoomReadWithId23IsWrittenBackWith53) {
  auto timing =
      el("p:timing/p:tnLst/p:par/p:cTn/p:childTnLst/p:seq/p:cTn{nodeType=mainSeq}/p:childTnLst/p:par/p:cTn/"
         "p:childTnLst/"
         "p:par/p:cTn/p:childTnLst/p:par/p:cTn{presetClass=entr,presetID=23,presetSubtype=16}/p:childTnLst/"
         "p:set/p:cBhvr/"
         "p:tgtEl/p:spTgt{spid=4}");
  fmt_pptx::warn::Warnings w;
  auto read = fmt_pptx::anim::read_timing(timing, kShapes, w);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].effect, Effect::Zoom);
  read[0].id = NodeId{1};
  El again = timing_of(read, kTargets);
  // Joining the ids of all nodes that have one lets "53" prove two things: the preset number, and
  // that exactly one effect node was written.
  std::string ids;
  for (const El* c : ctns(again))
    if (c->attr("presetID")) ids += attr(c, "presetID");
  EXPECT_EQ(ids, "53");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
