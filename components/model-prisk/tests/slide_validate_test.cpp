#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model_prisk/slide/slide.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::anim::Animation;
using model_prisk::anim::AnimationKind;
using model_prisk::slide::Slide;
using prisk_test::animation;
using prisk_test::bookmark_of;
using prisk_test::click_on;
using prisk_test::clip;
using prisk_test::group;
using prisk_test::node;
using prisk_test::NodeId;
using prisk_test::Shape;

Shape connector(std::uint64_t id, std::optional<std::uint64_t> start, std::optional<std::uint64_t> end) {
  model_prisk::connector::Connector c;
  if (start) c.start = model_prisk::connector::Attach{NodeId{*start}, 0};
  if (end) c.end = model_prisk::connector::Attach{NodeId{*end}, 0};
  Shape s = node(id);
  s.kind = c;
  return s;
}

Shape broken_table(std::uint64_t id) {
  Shape s = node(id);
  s.kind = model_prisk::table::Table{};  // no rows or columns
  return s;
}

Animation repeated_zero(std::uint64_t id, std::uint64_t target) {
  Animation a = animation(id, target);
  a.repeat = model_prisk::anim::Repeat{std::uint32_t{0}};
  return a;
}

Animation media(std::uint64_t id, std::uint64_t target) {
  Animation a = animation(id, target);
  a.kind = AnimationKind::Media;
  a.effect = model_prisk::anim::Effect::MediaPlay;
  return a;
}

model_prisk::anim::Transition broken_transition() {
  model_prisk::anim::Transition t;
  t.kind = model_prisk::anim::TransitionKind::Fade;
  t.direction = model_prisk::anim::Direction::LeftUp;
  return t;
}

TEST(SlideValidate, TheFirstBrokenRuleInRuleOrder) {
  ASSERT_TRUE(broken_transition().validate().has_value());
  ASSERT_TRUE(model_prisk::table::Table{}.validate().has_value());
  const std::string table_message = *model_prisk::table::Table{}.validate();
  struct Case {
    const char* what;
    std::vector<Shape> shapes;
    std::vector<Animation> animations;
    bool bad_transition;
    std::optional<std::string> message;  // none: sound
  };
  const std::vector<Case> cases = {
      {"empty", {}, {}, false, std::nullopt},
      {"connector into a group's shapes", {group(2, {node(3), node(4)}), connector(5, 3, 4)}, {}, false, std::nullopt},
      {"free ends are not checked", {connector(5, std::nullopt, std::nullopt)}, {}, false, std::nullopt},
      {"connector to a group",
       {group(2, {node(3)}), connector(5, 2, 3)},
       {},
       false,
       "connector 5 is attached to shape 2, which cannot take it"},
      {"connector to itself",
       {connector(5, 5, std::nullopt)},
       {},
       false,
       "connector 5 is attached to shape 5, which cannot take it"},
      {"end on a deleted shape",
       {node(3), connector(5, 3, 9)},
       {},
       false,
       "connector 5 is attached to shape 9, which cannot take it"},
      {"connector to a connector",
       {connector(4, std::nullopt, std::nullopt), connector(5, std::nullopt, 4)},
       {},
       false,
       "connector 5 is attached to shape 4, which cannot take it"},
      {"transition before table", {broken_table(2)}, {}, true, std::nullopt},  // message: the transition's
      {"table in a group before a connector",
       {connector(5, 9, 9), group(2, {broken_table(3)})},
       {},
       false,
       "table 3: " + table_message},
      {"an id used twice wins over its own check",
       {node(2)},
       {animation(7, 2), repeated_zero(7, 9)},
       false,
       "animation id 7 is used twice"},
      {"its own check before its target",
       {node(2)},
       {repeated_zero(7, 9)},
       false,
       "animation 7: repeat count must be positive"},
      {"missing target", {node(2)}, {animation(7, 9)}, false, "animation 7 targets shape 9, which is not on the slide"},
      {"media animation on a picture",
       {prisk_test::picture(2, 1)},
       {media(7, 2)},
       false,
       "media animation 7 targets shape 2, which is no audio/video"},
      {"media animation on a clip in a group", {group(3, {clip(2, 1)})}, {media(7, 2)}, false, std::nullopt},
      {"click trigger missing",
       {node(2)},
       {animation(7, 2, click_on(8))},
       false,
       "animation 7 is triggered by shape 8, which is not on the slide"},
      {"bookmark found",
       {clip(2, 1, std::nullopt, {"Start"})},
       {animation(7, 2, bookmark_of(2, "Start"))},
       false,
       std::nullopt},
      {"bookmark in another case",
       {clip(2, 1, std::nullopt, {"Start"})},
       {animation(7, 2, bookmark_of(2, "start"))},
       false,
       "animation 7 is triggered by bookmark \"start\" of shape 2, which does not exist"},
      {"bookmark on a shape that is no clip",
       {node(2)},
       {animation(7, 2, bookmark_of(2, "a\"b"))},
       false,
       "animation 7 is triggered by bookmark \"a\\\"b\" of shape 2, which does not exist"},
  };
  for (const auto& c : cases) {
    Slide s;
    s.id = NodeId{12};
    s.shapes = c.shapes;
    s.animations = c.animations;
    if (c.bad_transition) s.transition = broken_transition();
    const auto e = s.validate();
    std::optional<std::string> message = c.message;
    if (c.bad_transition) message = *broken_transition().validate();
    ASSERT_EQ(e.has_value(), message.has_value()) << c.what << ": " << (e ? e->text() : "sound");
    if (e) {
      EXPECT_EQ(*e, (model_prisk::Error{model_prisk::Error::InvalidSlide{NodeId{12}, *message}})) << c.what;
      EXPECT_EQ(e->text(), "invalid slide NodeId(12): " + *message) << c.what;
    }
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
