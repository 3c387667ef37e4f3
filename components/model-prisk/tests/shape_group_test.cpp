/*
 * Checks the geometry of groups: taking the bounds of frames, turning shapes into a group, and
 * composing a child's frame with its parent's to get back to outer coordinates. `Shape::group`
 * uses the bounds as the group's frame and stores children relative to its corner, and
 * `absolute_transform` is the inverse step. The tables cover flips, rotation, and results that do
 * not fit in 64 bits, which saturate. The last test runs grouping and composing one after the
 * other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model_prisk/shape/shape.hpp"
#include "shape_print.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::GroupShape;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;

constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();

Shape at(Transform t) {
  Shape s;
  s.transform = t;
  return s;
}

std::string show(const Transform& t) { return json::to_text(t); }

// A child's frame is relative to the parent's corner; the parent's flips and then its turn about
// its own centre are applied to it. Flips cancel in pairs, and turns add up into [0, 360).
TEST(ShapeAbsoluteTransform, ComposesWithTheParentsFrame) {
  struct Case {
    const char* what;
    Transform child;
    Transform parent;
    Transform expected;
  };
  const Transform plain{10, 20, 30, 40};
  // Under a left-right mirror the child's x is measured from the other edge: 100 + (300 - 10 - 30)
  // = 360, and its turn of 30 becomes -30, stored as 330. A second mirror reverses the turn again,
  // so it stays 30. For the quarter turn, the child's centre (50, 50) goes round the parent's
  // centre (100, 100) to (150, 50), which puts the corner of the 100 by 100 box at (100, 0).
  const std::vector<Case> cases = {
      {"plain parent", plain, {100, 200, 300, 400}, {110, 220, 30, 40}},
      {"mirrored left to right",
       {10, 20, 30, 40, 30.0},
       {100, 200, 300, 400, 0, true},
       {360, 220, 30, 40, 330.0, true}},
      {"mirrored child under a mirror", {10, 20, 30, 40, 0, true}, {100, 200, 300, 400, 0, true}, {360, 220, 30, 40}},
      {"mirrored both ways",
       {10, 20, 30, 40, 30.0},
       {100, 200, 300, 400, 0, true, true},
       {360, 540, 30, 40, 30.0, true, true}},
      {"turned a quarter", {0, 0, 100, 100}, {0, 0, 200, 200, 90.0}, {100, 0, 100, 100, 90.0}},
      {"turned a half", {0, 0, 100, 50}, {0, 0, 200, 200, 180.0}, {100, 150, 100, 50, 180.0}},
      {"turns add up past a turn", {0, 0, 200, 200, 300.0}, {0, 0, 200, 200, 90.0}, {0, 0, 200, 200, 30.0}},
      {"negative rotation", {1, 2, 3, 4, -90.0}, {}, {1, 2, 3, 4, 270.0}},
      {"two turns", {1, 2, 3, 4, 720.0}, {}, {1, 2, 3, 4, 0.0}},
      {"a turn and a quarter", {1, 2, 3, 4, 450.0}, {}, {1, 2, 3, 4, 90.0}},
      // Lifting -1e-20 by a turn rounds to exactly 360: still a full turn, so 0.
      {"a hair below zero", {1, 2, 3, 4, -1e-20}, {}, {1, 2, 3, 4, 0.0}},
      {"the group never scales", {5, 5, 1000, 1000}, {0, 0, 10, 10}, {5, 5, 1000, 1000}},
  };
  for (const auto& c : cases) {
    const Transform got = at(c.child).absolute_transform(c.parent);
    EXPECT_EQ(got, c.expected) << c.what << ": " << show(got);
    // The comparison above cannot see this, because -0.0 == 0.0.
    EXPECT_FALSE(std::signbit(got.rotation_deg)) << c.what;
  }
  // A zero rotation comes back as +0, whatever sign it had.
  EXPECT_FALSE(std::signbit(at({0, 0, 1, 1, -0.0}).absolute_transform({}).rotation_deg));
  // A floating remainder keeps the sign of its dividend, so reducing -360 by whole turns gives
  // -0.0 unless the sign is cleared.
  EXPECT_FALSE(std::signbit(at({0, 0, 1, 1, -360.0}).absolute_transform({}).rotation_deg));
}

TEST(ShapeAbsoluteTransform, SaturatesInsteadOfOverflowing) {
  struct Case {
    const char* what;
    Transform child;
    Transform parent;
    std::int64_t x, y;
  };
  // Only the final position may saturate. "mirrored back in range" needs max + 5 - max - 10 = -5;
  // clamping max + 5 on the way would give -10 instead. A NaN turn leaves no usable position, and
  // both coordinates are expected to be 0.
  const std::vector<Case> cases = {
      {"offset past the top", {max, max, 1, 1}, {max, 10, 0, 0}, max, max},
      {"offset past the bottom", {min, 0, 1, 1}, {-1, min, 0, 0}, min, min},
      {"mirrored far out", {min, min, max, max}, {max, max, max, max, 0, true, true}, max, max},
      {"mirrored back in range", {max, 0, 10, 10}, {max, 0, 5, 5, 0, true}, -5, 0},
      {"turned far out", {max, max, max, max}, {max, max, max, max, 90.0}, max, max},
      {"NaN turn", {1, 2, 3, 4}, {0, 0, 10, 10, std::nan("")}, 0, 0},
  };
  for (const auto& c : cases) {
    const Transform got = at(c.child).absolute_transform(c.parent);
    EXPECT_EQ(got.x, c.x) << c.what;
    EXPECT_EQ(got.y, c.y) << c.what;
    EXPECT_EQ(got.w, c.child.w) << c.what;
  }
}

// Rotation and flips of the inputs are ignored and the result carries neither. No frames at all
// give the default frame.
TEST(ShapeBounds, UnionOfTheUnturnedBoxes) {
  struct Case {
    std::vector<Transform> frames;
    Transform expected;
  };
  // Each far edge is position + size in exact arithmetic. The last row shows why: both right edges
  // lie at -1, so the width is -1 - min = max, which just fits. From min to max + 1 the width
  // would be 2^64, so it saturates to max.
  const std::vector<Case> cases = {
      {{}, {}},
      {{{0, 0, 10, 10}, {20, 5, 10, 10}}, {0, 0, 30, 15}},
      {{{0, 0, 10, 10, 45.0, true}, {20, 5, 10, 10, 90.0, false, true}}, {0, 0, 30, 15}},
      {{{100, 100, 10, 10}, {150, 120, 10, 10}}, {100, 100, 60, 30}},
      {{{5, 5, 100, 100}, {10, 10, 1, 1}}, {5, 5, 100, 100}},
      // A box may have a negative size; its far edge still counts as stored.
      {{{0, 0, -10, 5}}, {0, 0, -10, 5}},
      {{{max, max, max, max}, {0, 0, 1, 1}}, {0, 0, max, max}},
      {{{min, min, 0, 0}, {max, max, 1, 1}}, {min, min, max, max}},
      {{{min, 0, max, 1}, {-1, 0, 0, 1}}, {min, 0, max, 1}},
  };
  for (const auto& c : cases) {
    std::vector<Shape> shapes;
    std::vector<const Shape*> picked;
    for (const auto& f : c.frames) shapes.push_back(at(f));
    // Filled after `shapes` is complete, since growing that vector could move the shapes the
    // pointers refer to. The two overloads, shapes and pointers, must agree.
    for (const auto& s : shapes) picked.push_back(&s);
    EXPECT_EQ(Transform::bounds_of(shapes), c.expected) << show(c.expected);
    EXPECT_EQ(Transform::bounds_of(picked), c.expected) << show(c.expected);
  }
}

TEST(ShapeGroup, FrameIsTheBoundsAndChildrenBecomeRelative) {
  struct Case {
    std::vector<Transform> frames;
    Transform frame;
    std::vector<Transform> children;
  };
  // A child's new position is its old one less the group's corner: (150, 120) - (100, 100) = (50,
  // 20). Size, rotation and flips carry over.
  const std::vector<Case> cases = {
      {{}, {}, {}},
      {{{0, 0, 10, 10}, {20, 5, 10, 10}}, {0, 0, 30, 15}, {{0, 0, 10, 10}, {20, 5, 10, 10}}},
      {{{100, 100, 10, 10, 30.0, true}, {150, 120, 10, 10}},
       {100, 100, 60, 30},
       {{0, 0, 10, 10, 30.0, true}, {50, 20, 10, 10}}},
      // Beyond the Emu range: the group's size saturates, and so does a child's offset.
      {{{min, min, 1, 1}, {max, max, 1, 1}}, {min, min, max, max}, {{0, 0, 1, 1}, {max, max, 1, 1}}},
  };
  for (const auto& c : cases) {
    std::vector<Shape> children;
    for (const auto& f : c.frames) children.push_back(at(f));
    if (!children.empty()) children.front().name = "first";  // children keep all but their position
    const Shape group = Shape::group(children);
    EXPECT_EQ(group.transform, c.frame) << show(c.frame);
    const auto& held = std::get<GroupShape>(group.kind).children;
    // Fatal on mismatch, because the loop below indexes both lists by the same `i`.
    ASSERT_EQ(held.size(), c.children.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
      EXPECT_EQ(held[i].transform, c.children[i]) << show(c.frame) << " child " << i;
      EXPECT_EQ(held[i].name, children[i].name);
    }
    // With kind and frame reset, the group must equal a default shape. That also shows the name
    // "first" stayed on the child and did not become the group's.
    Shape bare = group;
    bare.kind = model_prisk::shape::ShapeKind{};
    bare.transform = {};
    EXPECT_EQ(bare, Shape{});
  }
}

// Ungrouping gives back the frames from before the grouping when rotations lie in [0, 360).
TEST(ShapeGroup, ComposingAChildWithItsNewGroupRestoresItsFrame) {
  // The bounds run from -30 to 190 and from 100 to 405, so the group's frame is {-30, 100, 220,
  // 305}. The first child is stored at (130, 0), and composing adds the corner back to give (100,
  // 100).
  const std::vector<Transform> frames = {
      {100, 100, 10, 10, 0.0, true}, {150, 120, 40, 10, 359.5}, {-30, 400, 5, 5, 90.0, false, true}};
  std::vector<Shape> shapes;
  for (const auto& f : frames) shapes.push_back(at(f));
  const Shape group = Shape::group(shapes);
  const auto& children = std::get<GroupShape>(group.kind).children;
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(children[i].absolute_transform(group.transform), frames[i]) << i;

  // Outside [0, 360) the round trip keeps the orientation but not the number: -90 comes back as
  // 270.
  const Shape turned_back = Shape::group({at({0, 0, 10, 10, -90.0})});
  const auto& child = std::get<GroupShape>(turned_back.kind).children[0];
  EXPECT_EQ(child.absolute_transform(turned_back.transform), (Transform{0, 0, 10, 10, 270.0}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
