#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "model_prisk/slide/find_in.hpp"
#include "model_prisk/slide/slide.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::slide::Slide;
using prisk_test::group;
using prisk_test::node;
using prisk_test::NodeId;
using prisk_test::Shape;

// 1, group 2 (3, group 4 (5, 6)), 7; the animation 8 plays on 5.
Slide nested() {
  Slide s;
  s.id = NodeId{100};
  s.shapes = {node(1), group(2, {node(3), group(4, {node(5), node(6)})}), node(7)};
  s.animations = {prisk_test::animation(8, 5)};
  return s;
}

TEST(SlideFindShape, FindsThroughGroupsAndNamesTheHoldingList) {
  struct Case {
    std::uint64_t id;
    std::optional<std::uint64_t> holder;  // the group whose children hold it; none: the slide's own list
    bool found = true;
  };
  const std::vector<Case> cases = {
      {1, std::nullopt},          {2, std::nullopt}, {7, std::nullopt}, {3, 2}, {4, 2}, {5, 4}, {6, 4},
      {8, std::nullopt, false},    // an animation's id
      {100, std::nullopt, false},  // the slide's own id
      {0, std::nullopt, false},
  };
  for (const auto& c : cases) {
    Slide s = nested();
    const Shape* hit = std::as_const(s).find_shape(NodeId{c.id});
    Shape* hit_mut = s.find_shape_mut(NodeId{c.id});
    auto* list = s.container_mut(NodeId{c.id});
    if (!c.found) {
      EXPECT_EQ(hit, nullptr) << c.id;
      EXPECT_EQ(hit_mut, nullptr) << c.id;
      EXPECT_EQ(list, nullptr) << c.id;
      continue;
    }
    ASSERT_NE(hit, nullptr) << c.id;
    EXPECT_EQ(hit->id, NodeId{c.id});
    EXPECT_EQ(hit_mut, hit) << c.id;
    const std::vector<Shape>* expected = &s.shapes;
    if (c.holder)
      expected = &std::get<model_prisk::shape::GroupShape>(s.find_shape_mut(NodeId{*c.holder})->kind).children;
    EXPECT_EQ(list, expected) << c.id;
  }
}

TEST(SlideFindShape, WalksDepthFirstSoTheFirstOfTwoEqualIdsWins) {
  // Id 9 twice: inside the first group and after it at the top. The group's subtree comes first.
  std::vector<Shape> shapes = {group(1, {node(9)}), node(9)};
  const Shape* hit = model_prisk::slide::find_in(shapes, NodeId{9});
  EXPECT_EQ(hit, &std::get<model_prisk::shape::GroupShape>(shapes[0].kind).children[0]);
  // The holding list looks at the whole top level before going down.
  EXPECT_EQ(model_prisk::slide::container_of(shapes, NodeId{9}), &shapes);
  // A change through the found shape lands in the tree.
  model_prisk::slide::find_in_mut(shapes, NodeId{9})->name = "changed";
  EXPECT_EQ(std::get<model_prisk::shape::GroupShape>(shapes[0].kind).children[0].name, "changed");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
