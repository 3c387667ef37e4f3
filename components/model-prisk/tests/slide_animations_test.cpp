#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model_prisk/slide/slide.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::anim::Animation;
using model_prisk::slide::Slide;
using prisk_test::animation;
using prisk_test::bookmark_of;
using prisk_test::click_on;
using prisk_test::clip;
using prisk_test::group;
using prisk_test::node;
using prisk_test::NodeId;

std::vector<std::uint64_t> ids(const std::vector<Animation>& list) {
  std::vector<std::uint64_t> out;
  for (const Animation& a : list) out.push_back(a.id.value);
  return out;
}

TEST(SlideAnimations, IndexIsTheFirstWithTheId) {
  Slide s;
  s.animations = {animation(10, 1), animation(11, 1), animation(10, 2)};
  EXPECT_EQ(s.animation_index(NodeId{10}), std::optional<std::size_t>{0});
  EXPECT_EQ(s.animation_index(NodeId{11}), std::optional<std::size_t>{1});
  EXPECT_EQ(s.animation_index(NodeId{1}), std::nullopt);
}

TEST(SlideAnimations, PruneDropsWhatNoLongerFitsTheShapes) {
  // Shapes: 1, group 2 (3), clip 4 with the bookmark "intro", a plain shape 5.
  Slide s;
  s.shapes = {node(1), group(2, {node(3)}), clip(4, 1, std::nullopt, {"intro"}), node(5)};
  s.animations = {
      animation(20, 3),                           // kept: its target is a group's child
      animation(21, 9),                           // target gone
      animation(22, 1, click_on(3)),              // kept: click on a child
      animation(23, 1, click_on(9)),              // click trigger gone
      animation(24, 1, bookmark_of(4, "intro")),  // kept
      animation(25, 1, bookmark_of(4, "Intro")),  // bookmark names compare byte for byte
      animation(26, 1, bookmark_of(5, "intro")),  // the trigger shape is no clip
      animation(27, 1, bookmark_of(9, "intro")),  // the trigger shape is gone
  };
  EXPECT_EQ(s.prune_animations(), 5u);
  EXPECT_EQ(ids(s.animations), (std::vector<std::uint64_t>{20, 22, 24}));

  // The clip loses its bookmark: the animation it triggered goes at the next pruning.
  std::get<model_prisk::shape::ShapeKind::Media>(s.find_shape_mut(NodeId{4})->kind).bookmarks.clear();
  EXPECT_EQ(s.prune_animations(), 1u);
  EXPECT_EQ(ids(s.animations), (std::vector<std::uint64_t>{20, 22}));
  EXPECT_EQ(s.prune_animations(), 0u);

  Slide bare;
  EXPECT_EQ(bare.prune_animations(), 0u);
}

TEST(SlideAnimations, OrderTriggeredPutsTheMainSequenceFirstThenEachTrigger) {
  struct Case {
    const char* what;
    std::vector<Animation> list;
    std::vector<std::uint64_t> expected;
    bool changed;
  };
  // Ids 1 to 5 stand for A to E; S1 is shape 50, the clip M is shape 60.
  const std::vector<Case> cases = {
      {"groups by first appearance",
       {animation(1, 50), animation(2, 50, click_on(50)), animation(3, 50), animation(4, 50, bookmark_of(60, "x")),
        animation(5, 50, click_on(50))},
       {1, 3, 2, 5, 4},
       true},
      {"already grouped", {animation(1, 50), animation(2, 50, click_on(50))}, {1, 2}, false},
      {"a triggered one first", {animation(1, 50, click_on(50)), animation(2, 50), animation(3, 50)}, {2, 3, 1}, true},
      {"bookmarks differ by name",
       {animation(1, 50, bookmark_of(60, "x")), animation(2, 50, bookmark_of(60, "y")),
        animation(3, 50, bookmark_of(60, "x"))},
       {1, 3, 2},
       true},
      {"one", {animation(1, 50, click_on(50))}, {1}, false},
      {"none", {}, {}, false},
  };
  for (const auto& c : cases) {
    Slide s;
    s.animations = c.list;
    EXPECT_EQ(s.order_triggered(), c.changed) << c.what;
    EXPECT_EQ(ids(s.animations), c.expected) << c.what;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
