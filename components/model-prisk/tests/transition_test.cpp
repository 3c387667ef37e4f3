#include "model_prisk/anim/transition.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/anim/message_name.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::media::MediaId;
using namespace model_prisk::anim;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

using K = TransitionKind;
using D = Direction;
using O = TransitionOption;

Transition make(K kind, std::optional<D> direction = std::nullopt, std::optional<O> option = std::nullopt) {
  Transition t;
  t.kind = kind;
  t.direction = direction;
  t.option = option;
  t.duration_ms = 700;
  return t;
}

TEST(Transition, Forms) {
  const Transition fade = make(K::Fade);
  expect_reads<Transition>({
      {R"({"kind":"fade","durationMs":700})", fade},
      {R"({"durationMs":700,"kind":{"fade":null},"x":1})", fade},
      {R"(["fade",null,null,700])", fade},
      {R"(["fade",null,null,700,true,null,null])", fade},
  });
  EXPECT_EQ(rewritten<Transition>(R"({"kind":"fade","durationMs":700})"),
            R"({"kind":"fade","durationMs":700,"advanceOnClick":true})");
  EXPECT_EQ(rewritten<Transition>(R"({"kind":"fade","durationMs":700,"advanceOnClick":false})"),
            R"({"kind":"fade","durationMs":700,"advanceOnClick":false})");
  Transition full = make(K::Glitter, D::Up, O::Hexagons);
  full.duration_ms = 0;
  full.advance_after_ms = 4294967295u;
  full.sound = TransitionSound{PlaySound{MediaId{7}, true}};
  const std::string text =
      R"({"kind":"glitter","direction":"up","option":"hexagons","durationMs":0,"advanceOnClick":true,)"
      R"("advanceAfterMs":4294967295,"sound":{"kind":"play","value":{"media":7,"loop":true}}})";
  EXPECT_EQ(json::to_text(full), text);
  expect_reads<Transition>({{text, full}});
  Transition longest = make(K::None);
  longest.duration_ms = 4294967295u;
  EXPECT_EQ(longest.validate(), std::nullopt);
  expect_reads<Transition>({{json::to_text(longest), longest}});
}

TEST(Transition, ReadErrors) {
  expect_read_errors<Transition>({
      {R"({"durationMs":1})", "missing field `kind`"},
      {R"({"kind":"fade"})", "missing field `durationMs`"},
      {R"({"kind":"fade","kind":"cut","durationMs":1})", "duplicate field `kind`"},
      {R"({"kind":"dissolve","durationMs":1})",
       "unknown variant `dissolve`, expected one of `none`, `fade`, `push`, `wipe`, `cover`, `split`, `cut`, `zoom`, "
       "`vortex`, `ripple`, `honeycomb`, `glitter`, `shred`, `switch`, `flip`, `gallery`, `cube`, `doors`, `box`, "
       "`reveal`, `fallOver`, `drape`, `curtains`, `wind`, `prestige`, `fracture`, `crush`, `peelOff`, `pageCurl`, "
       "`airplane`, `origami`, `morph`"},
      {R"({"kind":"glitter","option":"Diamonds","durationMs":1})",
       "unknown variant `Diamonds`, expected one of `diamonds`, `hexagons`, `strips`, `particles`, `smoothly`, "
       "`throughBlack`, `double`, `single`, `objects`, `words`, `characters`"},
      {R"({"kind":1,"durationMs":1})", "expected value", {Path::Direct}},
      {R"({"kind":1,"durationMs":1})", "invalid type: integer `1`, expected string or map", {Path::Buffered}},
      {R"({"kind":"fade","durationMs":4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"kind":"fade","durationMs":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"kind":"fade","durationMs":1.5})", "invalid type: floating point `1.5`, expected u32"},
      {R"({"kind":"fade","durationMs":1,"advanceAfterMs":4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"kind":"fade","durationMs":1,"advanceOnClick":1})", "invalid type: integer `1`, expected a boolean"},
      {R"({"kind":"fade","durationMs":1,"advanceOnClick":null})", "invalid type: null, expected a boolean"},
      {R"(["fade",null,null])", "invalid length 3, expected struct Transition with 7 elements"},
      {R"(["fade",null,null,1,true,null,null,null])",
       "invalid length 8, expected 7 elements in sequence",
       {Path::Buffered}},
      {R"("fade")", "invalid type: string \"fade\", expected struct Transition"},
  });
}

TEST(Transition, ValidationInStepOrder) {
  struct Case {
    Transition transition;
    std::optional<std::string> message;
  };
  std::vector<Case> cases = {
      {make(K::Push, D::Center), "direction Center does not apply to transition Push"},
      {make(K::Ripple, D::Center), std::nullopt},
      {make(K::Morph, std::nullopt, O::Words), std::nullopt},
      {make(K::Fade, std::nullopt, O::Diamonds), "option Diamonds does not apply to transition Fade"},
      {make(K::Glitter, std::nullopt, O::Particles), "option Particles does not apply to transition Glitter"},
      {make(K::Glitter, D::Left, O::Hexagons), std::nullopt},
      {make(K::Fade, D::Left, O::Diamonds), "direction Left does not apply to transition Fade"},
      {make(K::Cover, D::RightDown), std::nullopt},
      {make(K::Split, D::VerticalIn), std::nullopt},
      {make(K::Doors, D::Horizontal), std::nullopt},
      {make(K::FallOver, D::Up), "direction Up does not apply to transition FallOver"},
      {make(K::PageCurl, D::Right, O::Single), std::nullopt},
      {make(K::Reveal, D::Left, O::ThroughBlack), std::nullopt},
      {make(K::Shred, D::Out, O::Strips), std::nullopt},
      {make(K::Shred, D::Left), "direction Left does not apply to transition Shred"},
  };
  Transition silent = make(K::None);
  cases.push_back({silent, std::nullopt});
  silent.sound = TransitionSound{StopPreviousSound{}};
  silent.advance_after_ms = 0;
  silent.advance_on_click = false;
  cases.push_back({silent, std::nullopt});
  // No kind takes objectCenter or slideCenter.
  for (const auto& [k, kind_name] : json::Enum<TransitionKind>::names)
    for (D d : {D::ObjectCenter, D::SlideCenter})
      cases.push_back(
          {make(k, d), "direction " + message_name(d) + " does not apply to transition " + message_name(k)});
  // These kinds take no direction at all.
  for (K k : {K::None, K::Fade, K::Cut, K::Honeycomb, K::Curtains, K::Prestige, K::Fracture, K::Crush, K::Morph})
    for (const auto& [d, name] : json::Enum<Direction>::names) EXPECT_TRUE(make(k, d).validate().has_value()) << name;
  for (const auto& c : cases) EXPECT_EQ(c.transition.validate(), c.message) << json::to_text(c.transition);
}

TEST(Transition, EffectiveOption) {
  struct Case {
    Transition transition;
    std::optional<O> option;
  };
  const std::vector<Case> cases = {
      {make(K::Reveal), O::Smoothly},
      {make(K::Reveal, std::nullopt, O::ThroughBlack), O::ThroughBlack},
      {make(K::PageCurl), O::Double},
      {make(K::Glitter), O::Diamonds},
      {make(K::Shred), O::Strips},
      {make(K::Morph), O::Objects},
      {make(K::Fade), std::nullopt},
      {make(K::Fade, std::nullopt, O::Hexagons), O::Hexagons},  // kept although the kind refuses it
  };
  for (const auto& c : cases) EXPECT_EQ(c.transition.effective_option(), c.option) << json::to_text(c.transition);
}

TEST(TransitionSound, Forms) {
  const TransitionSound play3{PlaySound{MediaId{3}, false}};
  const TransitionSound stop{StopPreviousSound{}};
  expect_reads<TransitionSound>({
      {R"({"kind":"play","value":{"media":3,"loop":false}})", play3},
      {R"({"value":{"media":3},"kind":"play"})", play3},
      {R"({"kind":"play","value":{"loop":false,"x":[],"media":3}})", play3},
      {R"({"kind":"stopPrevious","value":null})", stop},
      {R"({"kind":"stopPrevious"})", stop},
      {R"(["stopPrevious",null])", stop},
      {R"(["play",{"media":0}])", TransitionSound{PlaySound{MediaId{0}, false}}},
      {R"([1,{"media":7,"loop":true}])", TransitionSound{PlaySound{MediaId{7}, true}}, {Path::Buffered}},
      {R"({"kind":{"stopPrevious":{}}})", stop, {Path::Buffered}},
  });
  EXPECT_EQ(rewritten<TransitionSound>(R"({"kind":"play","value":{"media":3,"loop":false}})"),
            R"({"kind":"play","value":{"media":3}})");
  EXPECT_EQ(rewritten<TransitionSound>(R"({"kind":"stopPrevious","value":null})"), R"({"kind":"stopPrevious"})");
  EXPECT_EQ(json::to_text(TransitionSound{PlaySound{MediaId{7}, true}}),
            R"({"kind":"play","value":{"media":7,"loop":true}})");
}

TEST(TransitionSound, ReadErrors) {
  expect_read_errors<TransitionSound>({
      {R"({"kind":"play"})", "missing field `value`"},
      {R"({"value":{"media":1}})", "missing field `kind`"},
      {R"({"kind":"play","kind":"play"})", "duplicate field `kind`"},
      {R"({"kind":"play","value":{"media":1},"value":{}})", "duplicate field `value`"},
      {R"({"kind":"play","value":{"media":1,"media":2}})", "duplicate field `media`"},
      {R"({"kind":"play","value":{"loop":true,"loop":true,"media":1}})", "duplicate field `loop`"},
      {R"({"kind":"play","value":{"loop":true}})", "missing field `media`"},
      {R"({"kind":"play","value":{"media":-1}})", "invalid value: integer `-1`, expected u32"},
      {R"({"kind":"play","value":{"media":0.5}})", "invalid type: floating point `0.5`, expected u32"},
      {R"({"kind":"play","value":{"media":4294967296}})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"kind":"play","value":[3]})", "invalid type: sequence, expected struct variant TransitionSound::Play"},
      {R"({"kind":"stopPrevious","value":1})",
       "invalid type: integer `1`, expected unit variant TransitionSound::StopPrevious"},
      {R"({"kind":"stop"})", "unknown variant `stop`, expected `stopPrevious` or `play`"},
      {R"(["stopPrevious"])", "invalid length 1, expected adjacently tagged enum TransitionSound"},
      {R"([2,null])", "invalid value: integer `2`, expected variant index 0 <= i < 2", {Path::Buffered}},
      {R"("play")", "invalid type: string \"play\", expected adjacently tagged enum TransitionSound"},
  });
  // A number under "kind" fails in either path.
  for (Path p : {Path::Direct, Path::Buffered})
    EXPECT_FALSE(prisk_test::read_as<TransitionSound>(p, R"({"kind":1,"value":{"media":1}})").has_value());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
