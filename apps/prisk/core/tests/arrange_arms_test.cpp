// The arrange commands with their undo: stacking order within each list, alignment and spacing of
// siblings, grouping (where the group goes, its name) and ungrouping turned and mirrored groups.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "model_prisk/shape/group_depth.hpp"
#include "prisk_core/doc/arrange.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::GroupShape;
using prisk_core::command::ZOp;

// Replaces the placeholders of slide 1, while the second slide, id 4, keeps its own shapes 5 and
// 6. New ids start at 100, above those the tests choose, so a group made with newId -1 becomes
// shape 100.
PriskDocument slide_with(std::vector<Shape> shapes) {
  Presentation p = with_slides(2);
  p.slides[0].shapes = std::move(shapes);
  p.next_id = 100;
  return document_of(std::move(p));
}

// Takes a span so that it reads a slide's shapes and a group's children alike, from back to front.
std::vector<std::uint64_t> ids_of(std::span<const Shape> shapes) {
  std::vector<std::uint64_t> ids;
  for (const auto& s : shapes) ids.push_back(s.id.value);
  return ids;
}

Shape named(Shape shape, std::string name) {
  shape.name = std::move(name);
  return shape;
}

// Lists run from back to front. Selected shapes keep their order among themselves, and neighbours
// move as a block: in 1, 2, 3, 4 with 1 and 2 brought forward, both pass 3, giving 3, 1, 2, 4. One
// already at the end stays: with 1 and 3 brought forward in 1, 2, 3, only 1 moves.
TEST(Arrange, StackingOrder) {
  const struct {
    std::vector<std::uint64_t> list;
    std::unordered_set<std::uint64_t> selected;
    ZOp op;
    std::vector<std::uint64_t> result;
  } cases[] = {
      {{2, 1, 3}, {2, 3}, ZOp::BringToFront, {1, 2, 3}}, {{2, 1, 3}, {1}, ZOp::SendToBack, {1, 2, 3}},
      {{1, 2, 3}, {1, 3}, ZOp::BringForward, {2, 1, 3}}, {{1, 2, 3}, {1, 3}, ZOp::SendBackward, {1, 3, 2}},
      {{1, 2, 3}, {3}, ZOp::BringForward, {1, 2, 3}},    {{1, 2, 3, 4}, {1, 2}, ZOp::BringForward, {3, 1, 2, 4}},
      {{1, 2, 3}, {}, ZOp::SendBackward, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    std::vector<Shape> shapes;
    for (auto id : c.list) shapes.push_back(rectangle(id, 0, 0));
    // A set, so the order in which shapes were selected cannot influence the result.
    std::unordered_set<NodeId> selected;
    for (auto id : c.selected) selected.insert(NodeId{id});
    // Called directly on a plain list, without a document. The command with its undo is covered by
    // the grouped case further down.
    prisk_core::doc::zorder(shapes, selected, c.op);
    EXPECT_EQ(ids_of(shapes), c.result);
  }
  // A member moves among its group's members; the group keeps its place.
  auto d = slide_with({rectangle(1, 0, 0), group(2, {rectangle(3, 0, 0), rectangle(4, 0, 0)}), rectangle(5, 0, 0)});
  ASSERT_TRUE(expect_applies(d, R"({"type":"zOrder","shapes":[3],"op":"bringToFront"})"));
  const Slide& s = d.presentation.slides[0];
  EXPECT_EQ(ids_of(s.shapes), (std::vector<std::uint64_t>{1, 2, 5}));
  // Shape 3 passes 4 inside group 2, and the slide's own list stays 1, 2, 5.
  EXPECT_EQ(ids_of(std::get<GroupShape>(s.shapes[1].kind).children), (std::vector<std::uint64_t>{4, 3}));
}

// The slide is 12192000 wide, so a shape of width 100 aligned right lands at 12191900. Shapes 0 to
// 100 and 300 to 400 centre on 200, thus x is 150. Widths 101 and 100 differ by one, and the half
// unit is dropped to 0. Distributing 50 wide shapes over 0 to 550 leaves gaps of 200, so the
// middle one goes to 250.
TEST(Arrange, AlignAndDistribute) {
  const struct {
    std::vector<Shape> shapes;
    const char* command;
    std::vector<std::int64_t> xs;
  } cases[] = {
      // One shape and the selection: the slide is the box.
      {{rectangle(1, 0, 0, 1000)}, R"({"type":"align","shapes":[1],"mode":"centerH","to":"selection"})", {6095500}},
      {{rectangle(1, 0, 0, 100), rectangle(2, 300, 0, 100)},
       R"({"type":"align","shapes":[1,2],"mode":"centerH","to":"selection"})",
       {150, 150}},
      {{rectangle(1, 0, 0, 101), rectangle(2, 0, 0, 100)},
       R"({"type":"align","shapes":[2,1],"mode":"centerH","to":"selection"})",
       {0, 0}},
      {{rectangle(1, 40, 0, 100), rectangle(2, 300, 0, 100)},
       R"({"type":"align","shapes":[1,2],"mode":"right","to":"slide"})",
       {12191900, 12191900}},
      {{rectangle(1, 0, 0, 50), rectangle(2, 500, 0, 50), rectangle(3, 100, 0, 50)},
       R"({"type":"distribute","shapes":[1,2,3],"axis":"horizontal"})",
       {0, 500, 250}},
      {{rectangle(1, 0, 0, 50), rectangle(2, 500, 0, 50)},
       R"({"type":"distribute","shapes":[1,2],"axis":"horizontal"})",
       {0, 500}},
  };
  for (const auto& c : cases) {
    auto d = slide_with(c.shapes);
    ASSERT_TRUE(expect_applies(d, c.command)) << c.command;
    std::vector<std::int64_t> xs;
    // Read in stacking order, not from left to right: in the distribute case the shape in the
    // middle is the third one listed.
    for (const auto& s : d.presentation.slides[0].shapes) xs.push_back(s.transform.x);
    EXPECT_EQ(xs, c.xs) << c.command;
  }
}

// Shape 5 exists, but on slide 4. Id 4 belongs to a member of group 2, so the check for used ids
// looks inside groups too.
TEST(Arrange, SiblingRefusals) {
  auto d = slide_with({rectangle(1, 0, 0), group(2, {rectangle(3, 0, 0), rectangle(4, 0, 0)})});
  const struct {
    const char* command;
    const char* error;
  } cases[] = {
      {R"({"type":"align","shapes":[1,5],"mode":"left","to":"slide"})", "shapes must be on one slide"},
      {R"({"type":"distribute","shapes":[1,3],"axis":"vertical"})", "shapes must not be inside a group"},
      {R"({"type":"group","shapes":[1,1],"newId":-1})", "a shape is listed twice"},
      {R"({"type":"group","shapes":[1],"newId":-1})", "a group needs at least two shapes"},
      {R"({"type":"group","shapes":[1,2],"newId":4})", "id 4 is already in use"},
      {R"({"type":"ungroup","group":1})", "shape 1 is not a group"},
  };
  // All rows share one document, so a refused command must leave it unchanged for the next row.
  for (const auto& c : cases) expect_refused(d, c.command, invalid_command(c.error));
}

// Groups nest as deep as a document may hold them and no deeper: a document must read back from its
// own JSON text (its recovery snapshot).
TEST(Arrange, GroupingStopsAtTheDeepestNesting) {
  // Wraps a rectangle in `levels` groups of one member. Ids count up from the inside, so the
  // outermost group has the id first_id + levels.
  const auto nest = [](std::uint64_t first_id, std::size_t levels) {
    Shape shape = rectangle(first_id, 0, 0);
    for (std::size_t level = 1; level <= levels; ++level) shape = group(first_id + level, {shape});
    return shape;
  };
  const std::size_t deepest = model_prisk::shape::max_group_depth;
  // The ids in the commands below fit a limit of 20: the outermost groups are 10 + 19 = 29 and 60
  // + 20 = 80. If max_group_depth changes, those ids have to follow, and the ranges must stay
  // apart from 50 and 90.
  auto d = slide_with({nest(10, deepest - 1), rectangle(50, 0, 0), nest(60, deepest), rectangle(90, 0, 0)});
  expect_refused(d, R"({"type":"group","shapes":[80,90],"newId":-1})",
                 invalid_command("groups may nest at most " + std::to_string(deepest) + " deep"));
  // Group 29 is 19 deep, so one more group around it reaches the limit exactly and is accepted.
  ASSERT_TRUE(expect_applies(d, R"({"type":"group","shapes":[29,50],"newId":-1})"));
  EXPECT_EQ(model_prisk::shape::group_depth(d.presentation.slides[0].shapes.at(0)), deepest);
}

TEST(Arrange, GroupTakesTheTopMembersPlaceAndTheNextNumber) {
  auto d =
      slide_with({named(rectangle(10, 0, 0), "Title 1"), named(rectangle(11, 0, 0), "Rectangle 3"), rectangle(12, 0, 0),
                  rectangle(13, 0, 0), named(rectangle(14, 500, 700), "Oval 9"), rectangle(15, 0, 0)});
  // The members are listed from top to bottom on purpose: the children must still come out in
  // stacking order, 11 before 14.
  auto checked = expect_applies(d, R"({"type":"group","shapes":[14,11],"newId":-1})");
  ASSERT_TRUE(checked);
  const Slide& s = d.presentation.slides[0];
  // The group stands where 14, the upper member, stood: behind 12 and 13 in the list and before
  // 15.
  EXPECT_EQ(ids_of(s.shapes), (std::vector<std::uint64_t>{10, 12, 13, 100, 15}));
  const Shape& g = s.shapes[3];
  // The highest number ending a name is the 9 of "Oval 9", and the new group takes the next one.
  EXPECT_EQ(g.name, "Group 10");
  // The box around both members: one spans 0 to 1000 both ways, the other 500 to 1500 across and
  // 700 to 1700 down.
  EXPECT_EQ(g.transform, (Transform{0, 0, 1500, 1700}));
  EXPECT_EQ(ids_of(std::get<GroupShape>(g.kind).children), (std::vector<std::uint64_t>{11, 14}));
  EXPECT_EQ(std::get<GroupShape>(g.kind).children[1].transform, (Transform{500, 700, 1000, 1000}));
  EXPECT_EQ(checked->patch.id_map, (std::vector<std::pair<std::int64_t, NodeId>>{{-1, NodeId{100}}}));

  // Only a number standing as the last word counts, with a plus sign allowed: "Box +12" gives 13,
  // while "Box 1a" and "Box-4" give nothing and numbering starts at 1. At 4294967295 the number
  // stays put instead of wrapping to 0, and 4294967296 no longer fits, so "b 2" decides and gives
  // 3.
  const struct {
    std::vector<std::string> names;
    std::string group;
  } numbers[] = {
      {{"Box +12", "x 7"}, "Group 13"},
      {{"Box +", "Box 1a", "Box-4"}, "Group 1"},
      {{"a 4294967295", "b"}, "Group 4294967295"},
      {{"a 4294967296", "b 2"}, "Group 3"},
  };
  for (const auto& c : numbers) {
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i < c.names.size(); ++i) shapes.push_back(named(rectangle(20 + i, 0, 0), c.names[i]));
    auto one = slide_with(shapes);
    ASSERT_TRUE(expect_applies(one, R"({"type":"group","shapes":[20,21],"newId":-1})"));
    EXPECT_EQ(one.presentation.slide(NodeId{1})->find_shape(NodeId{100})->name, c.group);
  }
}

// Member positions count from the group's corner. With the group turned by 90 around its centre
// (100, 50), a member centred at (50, 50) moves to (100, 0), so its corner is (50, -50). In the
// mirrored group at 1000, a member at 0 to 50 of 200 moves to 150 to 200, thus x is 1150, and its
// turn of 30 becomes 330.
TEST(Arrange, UngroupPlacesMembersOnTheSlide) {
  const struct {
    Transform group, member, placed;
  } cases[] = {
      {{0, 0, 200, 100, 90}, {0, 0, 100, 100}, {50, -50, 100, 100, 90}},
      {{1000, 0, 200, 100, 0, true}, {0, 0, 50, 100, 30}, {1150, 0, 50, 100, 330, true}},
  };
  for (const auto& c : cases) {
    Shape g = group(2, {rectangle(3, 0, 0), rectangle(4, 0, 0)});
    // Set after group() has built the shape, so that the box is the one of the case and not one
    // fitted to the members.
    g.transform = c.group;
    std::get<GroupShape>(g.kind).children[0].transform = c.member;
    auto d = slide_with({rectangle(1, 0, 0), g, rectangle(5, 0, 0)});
    ASSERT_TRUE(expect_applies(d, R"({"type":"ungroup","group":2})"));
    const Slide& s = d.presentation.slides[0];
    // Members take the group's place between 1 and 5, in their own order.
    EXPECT_EQ(ids_of(s.shapes), (std::vector<std::uint64_t>{1, 3, 4, 5}));
    EXPECT_EQ(s.shapes[1].transform, c.placed);
  }
  // A nested group gives its members to the group around it.
  auto d = slide_with({group(2, {rectangle(3, 0, 0), group(6, {rectangle(7, 10, 10), rectangle(8, 20, 20)})})});
  // One level is dissolved: 7 and 8 move up into group 2 and do not reach the slide.
  ASSERT_TRUE(expect_applies(d, R"({"type":"ungroup","group":6})"));
  EXPECT_EQ(ids_of(std::get<GroupShape>(d.presentation.slides[0].shapes[0].kind).children),
            (std::vector<std::uint64_t>{3, 7, 8}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
