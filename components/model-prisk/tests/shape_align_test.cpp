/*
 * Checks that aligning and distributing a selection moves positions along one axis and leaves
 * everything else in the frames alone. A Selection owns the shapes and hands out pointers to them;
 * `align_shapes` and `distribute` write through those pointers, and the tests then read the owned
 * shapes back in list order. Expected values are exact integers, with rounding at halves and
 * saturation at the ends of the signed 64-bit range worked into the tables. The last test covers
 * the JSON names of the modes and axes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/shape/align.hpp"
#include "shape_print.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::align_shapes;
using model_prisk::shape::AlignMode;
using model_prisk::shape::Axis;
using model_prisk::shape::distribute;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;

constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();

// Shapes built from frames, handed over as a selection.
struct Selection {
  std::vector<Shape> shapes;
  std::vector<Shape*> picked;

  // Pointers are taken in a second loop, once `shapes` has stopped growing, because a `push_back`
  // that reallocates would leave earlier ones dangling. For the same reason nothing may be added
  // to `shapes` later, and a copied Selection would still point into its source.
  explicit Selection(const std::vector<Transform>& frames) {
    for (const auto& f : frames) {
      Shape s;
      s.transform = f;
      shapes.push_back(s);
    }
    for (auto& s : shapes) picked.push_back(&s);
  }
  // Reads the owned shapes rather than `picked`, so results stay in the order the frames were
  // given, even if the callee sorts its pointers.
  std::vector<std::int64_t> xs() const {
    std::vector<std::int64_t> out;
    for (const auto& s : shapes) out.push_back(s.transform.x);
    return out;
  }
  std::vector<std::int64_t> ys() const {
    std::vector<std::int64_t> out;
    for (const auto& s : shapes) out.push_back(s.transform.y);
    return out;
  }
};

// The near edges copy the box's position, the far edges give box position + box size - shape size,
// and the centres add half the size difference. For example, a 301 wide shape in the 1000 wide box
// goes to 1000 - 301 = 699 on the right, and to 699 / 2 = 349.5, rounded down to 349, in the
// centre.
TEST(ShapeAlign, MovesEachShapeToTheBoxLine) {
  struct Case {
    AlignMode mode;
    Transform box;
    Transform shape;
    std::int64_t x, y;  // where the shape ends up
  };
  const Transform box{0, 0, 1000, 500};
  // The odd differences pin the rounding direction: 500 - 503 = -3 halves to -1.5 and must give
  // -2, where plain integer division would give -1. In the range cases, max + 10 - 20 must give
  // max - 10 although max + 10 does not fit, and half of max - min is 2^63 - 0.5, which rounds
  // down to exactly max.
  const std::vector<Case> cases = {
      {AlignMode::Left, {70, 80, 1000, 500}, {5, 6, 301, 40}, 70, 6},
      {AlignMode::CenterH, box, {5, 6, 301, 40}, 349, 6},
      {AlignMode::Right, box, {5, 6, 301, 40}, 699, 6},
      {AlignMode::Top, {70, 80, 1000, 500}, {5, 6, 301, 40}, 5, 80},
      {AlignMode::CenterV, box, {5, 6, 301, 500}, 5, 0},
      {AlignMode::CenterV, box, {5, 6, 301, 503}, 5, -2},
      {AlignMode::Bottom, box, {5, 6, 301, 40}, 5, 460},
      // Centres round towards negative infinity: 3 wider lies 2 left, 3 narrower 1 right.
      {AlignMode::CenterH, {10, 0, 7, 0}, {0, 0, 10, 0}, 8, 0},
      {AlignMode::CenterH, {10, 0, 13, 0}, {0, 0, 10, 0}, 11, 0},
      {AlignMode::Left, {10, 0, 0, 0}, {0, 0, 30, 0}, 10, 0},
      {AlignMode::Right, {10, 0, 0, 0}, {0, 0, 30, 0}, -20, 0},
      // Beyond the Emu range the position saturates; in range it is exact even when a naive
      // intermediate would overflow.
      {AlignMode::Right, {max, 0, max, 0}, {0, 0, 1, 0}, max, 0},
      {AlignMode::Right, {max, 0, 10, 0}, {0, 0, 20, 0}, max - 10, 0},
      {AlignMode::Right, {min, 0, 0, 0}, {0, 0, max, 0}, min, 0},
      {AlignMode::CenterH, {max, 0, max, 0}, {0, 0, min, 0}, max, 0},
      {AlignMode::CenterH, {min, 0, min, 0}, {0, 0, max, 0}, min, 0},
      {AlignMode::CenterH, {0, 0, max, 0}, {0, 0, min, 0}, max, 0},
      {AlignMode::CenterV, {0, max, 0, max}, {0, 0, 0, min}, 0, max},
      {AlignMode::Bottom, {0, min, 0, min}, {0, 0, 0, 1}, 0, min},
      {AlignMode::Bottom, {0, max, 0, 0}, {0, 0, 0, min}, 0, max},
  };
  for (const auto& c : cases) {
    Selection sel({c.shape});
    align_shapes(sel.picked, c.mode, c.box);
    EXPECT_EQ(sel.xs()[0], c.x) << json::to_text(c.mode) << " " << json::to_text(c.box);
    EXPECT_EQ(sel.ys()[0], c.y) << json::to_text(c.mode) << " " << json::to_text(c.box);
    // Putting the original position back lets one comparison cover size, rotation and flips
    // together.
    Transform rest = sel.shapes[0].transform;
    rest.x = c.shape.x;
    rest.y = c.shape.y;
    EXPECT_EQ(rest, c.shape);  // nothing but the position moves
  }

  // Every shape is moved on its own; a rotation changes nothing; no shape, nothing to do.
  Selection sel({{0, 0, 100, 10, 45.0}, {0, 0, 200, 10}});
  align_shapes(sel.picked, AlignMode::CenterH, box);
  // (1000 - 100) / 2 = 450 and (1000 - 200) / 2 = 400: each shape is centred by its own width, not
  // as a block, and the 45 degree turn does not widen the first one.
  EXPECT_EQ(sel.xs(), (std::vector<std::int64_t>{450, 400}));
  align_shapes({}, AlignMode::Right, box);
}

// The gap is the span from the first start to the farthest end, less the sum of the sizes, divided
// by the number of shapes minus one. It may be negative, which makes the shapes overlap evenly.
TEST(ShapeDistribute, EqualGapsRoundedHalfUp) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> at;     // positions along the axis
    std::vector<std::int64_t> sizes;  // sizes along the axis
    std::vector<std::int64_t> expected;
  };
  // With starts 0, 150, 500 and sizes 100, the span is 600, the free space 300 and the gap 150, so
  // the middle shape goes to 250. With four shapes and 1 unit free the gap is 1/3: the exact
  // positions 10.33 and 20.67 round to 10 and 21. Rounding a running gap instead of the exact
  // position would let the error build up. In the huge negative case the middle lands on exactly
  // -0.5, and half up makes that 0.
  const std::vector<Case> cases = {
      {"two shapes stay", {0, 500}, {100, 100}, {0, 500}},
      {"the middle one moves, list order kept", {0, 500, 150}, {100, 100, 100}, {0, 500, 250}},
      {"gaps differ by at most 1", {0, 10, 20, 31}, {10, 10, 10, 10}, {0, 10, 21, 31}},
      {"overlapping shapes", {0, 50, 100}, {100, 100, 100}, {0, 50, 100}},
      {"overlapping, out of place", {0, 100, 10}, {100, 100, 100}, {0, 100, 50}},
      // The farthest end is not the last shape's: the last in order is placed to end there.
      {"farthest end from a long shape", {0, 10, 50}, {500, 10, 10}, {0, 490, 490}},
      // Equal positions keep their list order: the first listed stays first.
      {"ties keep list order", {0, 0, 100}, {10, 20, 10}, {0, 45, 100}},
      // Beyond the Emu range: exact while the result fits, saturated past it.
      {"far positions", {max - 30, max - 20, max - 12}, {10, 10, 10}, {max - 30, max - 21, max - 12}},
      {"the last would start past the range", {0, 1, 2}, {max, max, 0}, {0, std::int64_t{1} << 62, max}},
      {"huge negative sizes, exact result", {max, min, 0}, {min, min, min}, {max, min, 0}},
      {"pinned at the bottom", {min, min + 1, 0}, {min, max, max}, {min, min, 0}},
  };
  // The same numbers run on both axes, so a mix-up of x with y or width with height shows on one
  // of them.
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    for (const auto& c : cases) {
      std::vector<Transform> frames;
      for (std::size_t i = 0; i < c.at.size(); ++i) {
        // The 7, 3 and 30.0 fill the other axis and the rotation; they play no part in the result
        // and must come back unchanged.
        if (axis == Axis::Horizontal) frames.push_back({c.at[i], 7, c.sizes[i], 3, 30.0});
        else frames.push_back({7, c.at[i], 3, c.sizes[i], 30.0});
      }
      Selection sel(frames);
      distribute(sel.picked, axis);
      EXPECT_EQ(axis == Axis::Horizontal ? sel.xs() : sel.ys(), c.expected) << c.what;
      for (std::size_t i = 0; i < frames.size(); ++i) {
        Transform rest = sel.shapes[i].transform;
        (axis == Axis::Horizontal ? rest.x : rest.y) = c.at[i];
        EXPECT_EQ(rest, frames[i]) << c.what << ": only the axis's position moves";
      }
    }
  }
}

// Names are matched by exact case, so `centerh` and `Horizontal` are refused with the accepted
// names listed. The integer case is tied to the buffered path, the one its wording is checked on.
TEST(ShapeAlignJson, ModesAndAxesReadFromTheirNamesOnly) {
  expect_reads<AlignMode>({{R"("left")", AlignMode::Left},
                           {R"("centerH")", AlignMode::CenterH},
                           {R"("right")", AlignMode::Right},
                           {R"("top")", AlignMode::Top},
                           {R"("centerV")", AlignMode::CenterV},
                           {R"("bottom")", AlignMode::Bottom}});
  expect_reads<Axis>({{R"("horizontal")", Axis::Horizontal}, {R"("vertical")", Axis::Vertical}});
  expect_read_errors<AlignMode>({
      {R"("centerh")",
       "unknown variant `centerh`, expected one of `left`, `centerH`, `right`, `top`, `centerV`, `bottom`"},
      {"0", "invalid type: integer `0`, expected string or map", {prisk_test::Path::Buffered}},
  });
  expect_read_errors<Axis>({
      {R"("Horizontal")", "unknown variant `Horizontal`, expected `horizontal` or `vertical`"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
