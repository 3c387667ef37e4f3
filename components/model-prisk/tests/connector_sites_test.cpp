/*
 * Checks the geometry and lookups that connectors rely on: where shapes in nested groups lie on
 * the slide, which sites they offer, and which attachments still hold. Groups are walked depth
 * first and their frames composed from the outermost inwards, so a child's moves, turns and
 * mirrors add up. Lookups report a missing shape with an empty optional, a null pointer or false.
 * The last test covers detach_missing, which clears ends whose target cannot take a connector and
 * returns the ids of the connectors it changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "connector_slide.hpp"
#include "model_prisk/connector/ancestors.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::ConnectorKind;
using core_model::geometry::Site;
using model_prisk::NodeId;
using model_prisk::route::Box;
using model_prisk::shape::Transform;
using namespace prisk_test;

// Keeps the order of the ids, so comparing the result checks the order of the listing as well as
// its contents.
std::vector<std::uint64_t> values(const std::vector<NodeId>& ids) {
  std::vector<std::uint64_t> out;
  for (const NodeId id : ids) out.push_back(id.value);
  return out;
}

TEST(ConnectorSites, ConnectorsAreListedInDocumentOrderThroughGroups) {
  // Connector 2 lies one group deep and connector 3 two deep, yet both come before 4, because a
  // group's children are visited at the group's own place in the list.
  const auto slide = slide_of({
      connector_at(1, frame(0, 0, 10, 10), ConnectorKind::Straight, {}, {}),
      group_at(
          10, frame(0, 0, 100, 100),
          {picture_at(11, frame(0, 0, 5, 5)), connector_at(2, frame(0, 0, 10, 10), ConnectorKind::Elbow, {}, {}),
           group_at(12, frame(0, 0, 50, 50), {connector_at(3, frame(0, 0, 1, 1), ConnectorKind::Curved, {}, {})})}),
      connector_at(4, frame(0, 0, 10, 10), ConnectorKind::Straight, {}, {}),
  });
  EXPECT_EQ(values(slide.connector_ids()), (std::vector<std::uint64_t>{1, 2, 3, 4}));
}

TEST(ConnectorSites, AbsoluteFrameComposesThroughGroups) {
  struct Case {
    std::string name;
    std::vector<model_prisk::shape::Shape> shapes;
    std::optional<Transform> expected;  // of shape 1
  };
  // In the flipped group, 1000 wide at x 1000, the child's left edge becomes 1000 + (1000 - 100 -
  // 200) = 1700, and its turn of 30 becomes -30, stored as 330. In the turned group the child's
  // centre (100, 50) is (-400, -450) from the group's centre; a quarter turn makes that (450,
  // -400), so the centre lands on (950, 100) and the corner on (850, 50).
  const Transform child = frame(100, 0, 200, 100, 30);
  const std::vector<Case> cases = {
      {"top level keeps its rotation as stored", {picture_at(1, frame(5, 6, 7, 8, -30))}, frame(5, 6, 7, 8, -30)},
      {"plain group moves and normalises",
       {group_at(9, frame(1000, 2000, 10, 10), {picture_at(1, frame(5, 6, 7, 8, -30))})},
       frame(1005, 2006, 7, 8, 330)},
      {"flipped group mirrors position and turn",
       {group_at(9, frame(1000, 1000, 1000, 500, 0, true), {picture_at(1, child)})},
       frame(1700, 1000, 200, 100, 330, true)},
      {"turned group turns the centre",
       {group_at(9, frame(0, 0, 1000, 1000, 90), {picture_at(1, frame(0, 0, 200, 100))})},
       frame(850, 50, 200, 100, 90)},
      {"nested groups compose outermost first",
       {group_at(8, frame(1000, 0, 5000, 5000),
                 {group_at(9, frame(0, 0, 1000, 1000, 90), {picture_at(1, frame(0, 0, 200, 100))})})},
       frame(1850, 50, 200, 100, 90)},
      {"missing id", {picture_at(2, frame(0, 0, 1, 1))}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slide_of(c.shapes).absolute_transform(NodeId{1}), c.expected) << c.name;
  }
}

TEST(ConnectorSites, AncestorsStacksGroupFramesAndRestoresOnMiss) {
  const auto slide = slide_of({group_at(
      8, frame(1000, 0, 5000, 5000),
      {picture_at(2, frame(0, 0, 1, 1)), group_at(9, frame(10, 20, 100, 100), {picture_at(1, frame(0, 0, 1, 1))})})});
  // The stack runs from the outermost group to the innermost and holds frames already composed
  // onto the slide: group 9, stored at (10, 20), appears at (1010, 20).
  std::vector<Transform> stack;
  ASSERT_TRUE(model_prisk::connector::ancestors(slide.shapes, NodeId{1}, stack));
  EXPECT_EQ(stack, (std::vector<Transform>{frame(1000, 0, 5000, 5000), frame(1010, 20, 100, 100)}));

  // A group sought is found without being pushed.
  stack.clear();
  ASSERT_TRUE(model_prisk::connector::ancestors(slide.shapes, NodeId{9}, stack));
  EXPECT_EQ(stack, (std::vector<Transform>{frame(1000, 0, 5000, 5000)}));

  // A failed search leaves what the caller had on the stack, so the vector need not be empty
  // beforehand and is not cleared on a miss.
  std::vector<Transform> kept = {frame(1, 2, 3, 4)};
  EXPECT_FALSE(model_prisk::connector::ancestors(slide.shapes, NodeId{77}, kept));
  EXPECT_EQ(kept, (std::vector<Transform>{frame(1, 2, 3, 4)}));
}

TEST(ConnectorSites, LocatePairFindsBothShapesInOneWalk) {
  // Shape 3 is there twice: the first in depth-first order is the one found, as with ancestors.
  const auto slide = slide_of({picture_at(2, frame(5, 5, 1, 1)),
                               group_at(8, frame(1000, 0, 5000, 5000),
                                        {picture_at(3, frame(0, 0, 1, 1)),
                                         group_at(9, frame(10, 20, 100, 100), {picture_at(1, frame(0, 0, 1, 1))})}),
                               picture_at(3, frame(7, 7, 1, 1))});
  // An empty group means either a top-level shape or a missing one; the shape field tells the two
  // apart. When present, the group is the innermost one around the shape, with its frame composed
  // onto the slide.
  struct Found {
    std::optional<Transform> shape;  // its own frame
    std::optional<Transform> group;
  };
  struct Case {
    std::string name;
    std::uint64_t first, second;
    Found a, b;
  };
  const Found top{frame(5, 5, 1, 1), std::nullopt};
  const Found nested{frame(0, 0, 1, 1), frame(1010, 20, 100, 100)};
  const Found first_three{frame(0, 0, 1, 1), frame(1000, 0, 5000, 5000)};
  const std::vector<Case> cases = {
      {"top level and nested", 2, 1, top, nested},
      {"nested first", 1, 2, nested, top},
      {"the same id twice", 2, 2, top, top},
      {"a repeated id gives its first", 3, 2, first_three, top},
      {"a group itself, not pushed", 9, 2, {frame(10, 20, 100, 100), frame(1000, 0, 5000, 5000)}, top},
      {"one missing", 77, 1, {}, nested},
      {"both missing", 77, 78, {}, {}},
  };
  for (const Case& c : cases) {
    // The results follow the order of the arguments, not the order in which the walk meets the
    // shapes: asking for 1 and then 2 gives the nested shape first, although shape 2 comes earlier
    // on the slide. One missing id does not keep the other from being found.
    const auto got = model_prisk::connector::locate_pair(slide.shapes, NodeId{c.first}, NodeId{c.second});
    for (int i = 0; i < 2; ++i) {
      const Found& want = i == 0 ? c.a : c.b;
      const auto& [shape, group] = got[static_cast<std::size_t>(i)];
      EXPECT_EQ(shape == nullptr ? std::nullopt : std::optional{shape->transform}, want.shape) << c.name << " " << i;
      EXPECT_EQ(group, want.group) << c.name << " " << i;
    }
  }
}

TEST(ConnectorSites, SitesByKind) {
  // Sites go top, left, bottom, right, centre, and this order is what the attachment indices refer
  // to. Angles are in degrees with y pointing down, so 270 points up and 90 points down.
  const std::vector<Site> rect = {{500, 0, 270}, {0, 250, 180}, {500, 500, 90}, {1000, 250, 0}, {500, 250, 0}};
  EXPECT_EQ(picture_at(1, frame(0, 0, 1000, 500)).connection_sites(), rect);
  EXPECT_EQ(
      framed(1, frame(0, 0, 1000, 500), model_prisk::shape::AutoShape{core_model::geometry::NamedPreset::Rect, {}, {}})
          .connection_sites(),
      rect);
  // Groups and connectors offer no sites at all, which is why nothing can be attached to them.
  EXPECT_TRUE(group_at(1, frame(0, 0, 1000, 500), {}).connection_sites().empty());
  EXPECT_TRUE(connector_at(1, frame(0, 0, 1000, 500), ConnectorKind::Elbow, {}, {}).connection_sites().empty());
}

TEST(ConnectorSites, SitePositionOnTheSlide) {
  struct Case {
    std::string name;
    Transform picture;
    std::uint32_t site;
    Site expected;
  };
  // Turning the 1000 by 500 picture about its centre (500, 250) takes the right side from (1000,
  // 250) to (500, 750) and its angle from 0 to 90. Angles are compared as plain numbers, so 180
  // and -180 count as different here although they point the same way.
  const std::vector<Case> cases = {
      {"plain", frame(0, 0, 1000, 500), 3, {1000, 250, 0}},
      {"flipped horizontally", frame(0, 0, 1000, 500, 0, true), 3, {0, 250, 180}},
      {"flipped both ways", frame(0, 0, 1000, 500, 0, true, true), 3, {0, 250, -180}},
      {"flipped vertically, top site", frame(0, 0, 1000, 500, 0, false, true), 0, {500, 500, 90}},
      {"turned", frame(0, 0, 1000, 500, 90), 3, {500, 750, 90}},
      {"index past the end takes the centre", frame(0, 0, 1000, 500), 99, {500, 250, 0}},
  };
  for (const Case& c : cases) {
    const auto got = slide_of({picture_at(1, c.picture)}).site_position(NodeId{1}, c.site);
    ASSERT_TRUE(got) << c.name;
    EXPECT_NEAR(got->x, c.expected.x, 1e-6) << c.name;
    EXPECT_NEAR(got->y, c.expected.y, 1e-6) << c.name;
    EXPECT_NEAR(got->angle_deg, c.expected.angle_deg, 1e-9) << c.name;
  }
  // A picture in a flipped group: the group's mirror reaches the site too.
  const auto in_group =
      slide_of({group_at(9, frame(1000, 0, 3000, 500, 0, true), {picture_at(1, frame(0, 0, 1000, 500))})})
          .site_position(NodeId{1}, 3);
  // The group spans x 1000 to 4000. Its mirror moves the picture to 3000 to 4000 and swaps the
  // picture's sides, so site 3 ends up on the left edge at x 3000, pointing left.
  ASSERT_TRUE(in_group);
  EXPECT_EQ(*in_group, (Site{3000, 250, 180}));

  const auto slide = slide_of(
      {group_at(1, frame(0, 0, 10, 10), {}), connector_at(2, frame(0, 0, 10, 10), ConnectorKind::Straight, {}, {})});
  EXPECT_FALSE(slide.site_position(NodeId{1}, 0)) << "group";
  EXPECT_FALSE(slide.site_position(NodeId{2}, 0)) << "connector";
  EXPECT_FALSE(slide.site_position(NodeId{3}, 0)) << "missing";
}

TEST(ConnectorSites, BoundsOfATurnedFrameIgnoreFlips) {
  // A tolerance is needed because the sine and cosine of a quarter or half turn are not exact in
  // floating point.
  const auto near = [](const Box& a, const Box& b) {
    return std::abs(a.left - b.left) < 1e-9 && std::abs(a.top - b.top) < 1e-9 && std::abs(a.right - b.right) < 1e-9 &&
           std::abs(a.bottom - b.bottom) < 1e-9;
  };
  for (const bool flip : {false, true}) {
    // The 200 by 100 frame has its centre at (100, 50). After a quarter turn it is 100 wide and
    // 200 high about that point, hence 50 to 150 across and -50 to 150 down.
    EXPECT_TRUE(near(frame(0, 0, 200, 100, 90, flip, !flip).bounds(), Box{50, -50, 150, 150})) << flip;
    EXPECT_TRUE(near(frame(10, 20, 200, 100, 0, flip, flip).bounds(), Box{10, 20, 210, 120})) << flip;
    EXPECT_TRUE(near(frame(0, 0, 200, 100, 180, flip, false).bounds(), Box{0, 0, 200, 100})) << flip;
  }
}

TEST(ConnectorSites, DetachMissingFreesEndsThatCannotTakeAConnector) {
  struct Case {
    std::string name;
    std::optional<model_prisk::connector::Attach> start, end;
    bool listed;
    std::optional<model_prisk::connector::Attach> start_after, end_after;
  };
  // An end is freed when its target is the connector itself, a group, another connector or absent.
  // Site 99 on a picture stays attached, since an index past the end resolves to the centre. Each
  // end is judged alone, so a good end survives next to a cleared one.
  const std::vector<Case> cases = {
      {"itself", on(5, 0), {}, true, {}, {}},
      {"a group", {}, on(10, 1), true, {}, {}},
      {"another connector", on(2, 0), on(1, 2), true, {}, on(1, 2)},
      {"an id not on the slide", on(1, 0), on(99, 0), true, on(1, 0), {}},
      {"both cleared, listed once", on(10, 0), on(99, 0), true, {}, {}},
      {"a shape inside a group, a site past the end", on(11, 3), on(1, 99), false, on(11, 3), on(1, 99)},
      {"free ends", {}, {}, false, {}, {}},
  };
  for (const Case& c : cases) {
    auto slide = slide_of({picture_at(1, frame(0, 0, 10, 10)),
                           connector_at(2, frame(0, 0, 10, 10), ConnectorKind::Straight, {}, {}),
                           group_at(10, frame(0, 0, 100, 100), {picture_at(11, frame(0, 0, 10, 10))}),
                           connector_at(5, frame(0, 0, 10, 10), ConnectorKind::Elbow, c.start, c.end)});
    // Connector 2 has two free ends and so is not listed. An empty result means that no attachment
    // was cleared.
    const auto changed = slide.detach_missing();
    EXPECT_EQ(values(changed), c.listed ? std::vector<std::uint64_t>{5} : std::vector<std::uint64_t>{}) << c.name;
    EXPECT_EQ(connector_of(slide, 5).start, c.start_after) << c.name;
    EXPECT_EQ(connector_of(slide, 5).end, c.end_after) << c.name;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
