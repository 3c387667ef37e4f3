/*
 * Checks how a presentation hands out node ids: reserving ids from outside, numbering new shapes
 * and finding the largest id in a shape tree. These revolve around one counter, next_id, which
 * holds the next free id and never goes down in these cases. The largest 64-bit value is kept as
 * the sign that no ids remain, so the highest id that can be assigned is one below it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::Error;
using model_prisk::presentation::Presentation;
using prisk_test::group;
using prisk_test::node;
using prisk_test::NodeId;
using prisk_test::Shape;

constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();

Presentation with_counter(std::uint64_t next) {
  Presentation p;
  p.next_id = next;
  return p;
}

// The returned id is the counter as it was before the call, not the reserved one. With the counter
// at 10, reserving 40 returns 10 and leaves 41; reserving 5 then returns 41 and changes nothing.
TEST(PresentationReserveId, ReturnsTheCounterAndRaisesItPastTheId) {
  struct Step {
    std::uint64_t reserve;
    std::uint64_t returned;
    std::uint64_t after;
  };
  struct Case {
    const char* what;
    std::uint64_t start;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"raises, then never lowers", 10, {{40, 10, 41}, {5, 41, 41}}},
      {"the id at the counter", 7, {{7, 7, 8}}},
      {"saturates at the top", 3, {{top, 3, top}, {top, top, top}, {1, top, top}}},
      {"one below the top leaves no ids either", 3, {{top - 1, 3, top}}},
  };
  for (const auto& c : cases) {
    Presentation p = with_counter(c.start);
    for (const auto& step : c.steps) {
      EXPECT_EQ(p.reserve_id(NodeId{step.reserve}), NodeId{step.returned}) << c.what << " " << step.reserve;
      EXPECT_EQ(p.next_id, step.after) << c.what << " " << step.reserve;
    }
  }
}

// The generated name joins the placeholder's display name, the word Placeholder and the new id. A
// shape that already has a name keeps it and only gets the id.
TEST(PresentationAssignIds, NumbersFromTheCounterAndNamesTheUnnamed) {
  Presentation p = with_counter(7);
  Shape footer = node(99);  // an old id is overwritten
  footer.placeholder = model_prisk::layout::PlaceholderKind::Footer;
  ASSERT_TRUE(p.assign_ids(footer).has_value());
  EXPECT_EQ(footer.id, NodeId{7});
  EXPECT_EQ(footer.name, "Footer Placeholder 7");
  EXPECT_EQ(p.next_id, 8u);

  Presentation q = with_counter(7);
  Shape named = node(0);
  named.name = "Mine";
  ASSERT_TRUE(q.assign_ids(named).has_value());
  EXPECT_EQ(named.id, NodeId{7});
  EXPECT_EQ(named.name, "Mine");
}

TEST(PresentationAssignIds, AGroupBeforeItsChildrenDepthFirst) {
  Presentation p = with_counter(20);
  Shape g = group(0, {node(0), node(0)});
  ASSERT_TRUE(p.assign_ids(g).has_value());
  const auto& kids = std::get<model_prisk::shape::GroupShape>(g.kind).children;
  EXPECT_EQ(g.id, NodeId{20});
  EXPECT_EQ(kids[0].id, NodeId{21});
  EXPECT_EQ(kids[1].id, NodeId{22});
  EXPECT_EQ(g.name, "Group 20");
  EXPECT_EQ(p.next_id, 23u);

  // Children of children come before the group's next child.
  Presentation q = with_counter(1);
  // Numbers run 1 for the outer group, 2 for the inner one, 3 for its child and 4 for the outer
  // group's second child.
  Shape deep = group(0, {group(0, {node(0)}), node(0)});
  ASSERT_TRUE(q.assign_ids(deep).has_value());
  const auto& outer = std::get<model_prisk::shape::GroupShape>(deep.kind).children;
  EXPECT_EQ(std::get<model_prisk::shape::GroupShape>(outer[0].kind).children[0].id, NodeId{3});
  EXPECT_EQ(outer[1].id, NodeId{4});
}

TEST(PresentationAssignIds, RefusedWithNothingChangedWhenTooFewIdsAreLeft) {
  struct Case {
    const char* what;
    std::uint64_t counter;
    Shape shape;
    bool fits;
  };
  // A group needs one id for itself and one per child. At top - 2 only top - 2 and top - 1 are
  // free, so three do not fit; at top - 3 they just do.
  const std::vector<Case> cases = {
      {"after reserving the top id", top, node(5), false},
      {"the last id", top - 1, node(5), true},
      {"a group of three with two left", top - 2, group(5, {node(6), node(7)}), false},
      {"a group of three with three left", top - 3, group(5, {node(6), node(7)}), true},
  };
  for (const auto& c : cases) {
    Presentation p = with_counter(c.counter);
    // The call writes into its argument, so the table's shape stays as the reference for the
    // unchanged check.
    Shape s = c.shape;
    auto r = p.assign_ids(s);
    EXPECT_EQ(r.has_value(), c.fits) << c.what;
    if (c.fits) {
      // Both fitting cases use up exactly the last id, which leaves the counter at the top.
      EXPECT_EQ(p.next_id, top) << c.what;
      continue;
    }
    EXPECT_EQ(r.error(), Error{Error::NoIdsLeft{}}) << c.what;
    // A refusal is all or nothing: neither the counter nor a part of the group may have been
    // numbered.
    EXPECT_EQ(p.next_id, c.counter) << c.what;
    EXPECT_TRUE(s == c.shape) << c.what;
  }
  // The whole road: an outside id at the top, then a new shape.
  Presentation p = with_counter(12);
  p.reserve_id(NodeId{top});
  Shape s = node(0);
  EXPECT_FALSE(p.assign_ids(s).has_value());
  EXPECT_EQ(s.id, NodeId{0});
  EXPECT_TRUE(s.name.empty());
}

TEST(PresentationMaxNodeId, RaisesTheRunningMaximumThroughGroups) {
  // The largest id is two groups down, below groups with small ids of their own; a search of the
  // outer list alone would give 9.
  const std::vector<Shape> shapes = {node(3), group(2, {node(4), group(1, {node(top - 5)})}), node(9)};
  EXPECT_EQ(Presentation::max_node_id(shapes, NodeId{0}), NodeId{top - 5});
  // The second argument is a starting maximum that the shapes can raise but not lower, so results
  // can be chained over several lists. With no shapes it comes back as it is.
  EXPECT_EQ(Presentation::max_node_id(shapes, NodeId{top}), NodeId{top});
  EXPECT_EQ(Presentation::max_node_id({}, NodeId{6}), NodeId{6});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
