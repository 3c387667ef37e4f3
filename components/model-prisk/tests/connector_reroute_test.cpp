/*
 * Checks that rerouting a connector recomputes its frame, flips, bends and adjust values from the
 * shapes its ends are attached to. Each test builds a small slide, calls reroute_connector and
 * compares the stored shape with a frame worked out by hand. The call returns whether it changed
 * something, so a second call on a settled slide must return false and leave the slide equal to
 * its copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connector_slide.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::Adjusts;
using core_model::geometry::ConnectorKind;
using model_prisk::NodeId;
using model_prisk::shape::Transform;
using namespace prisk_test;

// Site indices of a rectangle: the side centres, then the centre.
constexpr std::uint32_t top = 0, bottom = 2, right_side = 3, left_side = 1;

// Dereferences the lookup without a check, so the id must be on the slide. The reference points
// into the slide, not to a copy.
const model_prisk::shape::Shape& shape_of(const model_prisk::slide::Slide& slide, std::uint64_t id) {
  return *slide.find_shape(NodeId{id});
}

TEST(ConnectorReroute, StraightConnectorSpansItsEndsWithFlips) {
  // The start sits on the right side of the picture, at (1000, 250). The free end is the bottom
  // right corner of the connector's old frame, (3000, 1500), which leaves a frame 2000 wide and
  // 1250 high.
  auto slide = slide_of({picture_at(1, frame(0, 0, 1000, 500)),
                         connector_at(5, frame(0, 0, 3000, 1500), ConnectorKind::Straight, on(1, right_side), {})});
  std::get<model_prisk::connector::Connector>(slide.find_shape_mut(NodeId{5})->kind).bends = 7;

  ASSERT_TRUE(slide.reroute_connector(NodeId{5}));
  EXPECT_EQ(shape_of(slide, 5).transform, frame(1000, 250, 2000, 1250));
  EXPECT_EQ(connector_of(slide, 5).bends, 7) << "a straight connector keeps its bends";

  // The free end stays where the frame put it; the line now runs right to left, bottom to top.
  slide.find_shape_mut(NodeId{1})->transform = frame(5000, 2000, 1000, 500);
  // The right side of the moved picture is at (6000, 2250) and the free end is still (3000, 1500).
  // The frame holds the smaller coordinates and positive sizes, 3000 by 750, so the direction of
  // the line is carried by the two flips.
  ASSERT_TRUE(slide.reroute_connector(NodeId{5}));
  EXPECT_EQ(shape_of(slide, 5).transform, frame(3000, 1500, 3000, 750, 0, true, true));

  const auto before = slide;
  EXPECT_FALSE(slide.reroute_connector(NodeId{5})) << "nothing moved";
  EXPECT_EQ(slide, before);
}

TEST(ConnectorReroute, ElbowLayouts) {
  struct Case {
    std::string name;
    Transform a, b;
    std::uint32_t start_site, end_site;
    Transform frame;
    std::uint8_t bends;
    Adjusts adjust;
  };
  // In the third case the sites are (500000, 0) and (2500000, 500000), so the centre is (1500000,
  // 250000). The frame is stored unturned, 500000 by 2000000 about that centre, and the 90 degree
  // turn makes it 2000000 wide on the slide. An adj1 of -45720 hundred-thousandths of the 500000
  // width is -228600, which puts the bend above both tops. With both tops at one height that width
  // is 0, so no such fraction exists.
  const Transform left_box = frame(0, 0, 1000000, 1000000);
  const std::vector<Case> cases = {
      {"facing sides: straight route, simple layout",
       left_box,
       frame(2000000, 0, 1000000, 1000000),
       right_side,
       left_side,
       frame(1000000, 500000, 1000000, 0),
       2,
       {}},
      {"side to top: the L",
       left_box,
       frame(2000000, 2000000, 1000000, 1000000),
       right_side,
       top,
       frame(1000000, 500000, 1500000, 1500000),
       1,
       {}},
      {"two tops at different heights: over both, the bend outside the frame",
       left_box,
       frame(2000000, 500000, 1000000, 1000000),
       top,
       top,
       frame(1500000 - 250000, 250000 - 1000000, 500000, 2000000, 90, false, true),
       2,
       {{"adj1", -45720}}},
      {"two tops at one height: no frame to bend on, simple layout",
       left_box,
       frame(2000000, 0, 1000000, 1000000),
       top,
       top,
       frame(1500000, -1000000, 0, 2000000, 90, false, true),
       2,
       {}},
      {"two right sides one above the other: simple layout",
       left_box,
       frame(0, 2000000, 1000000, 1000000),
       right_side,
       right_side,
       frame(1000000, 500000, 0, 2000000),
       2,
       {}},
  };
  for (const ConnectorKind kind : {ConnectorKind::Elbow, ConnectorKind::Curved}) {
    for (const Case& c : cases) {
      auto slide = slide_of({picture_at(1, c.a), picture_at(2, c.b),
                             connector_at(5, frame(0, 0, 10, 10), kind, on(1, c.start_site), on(2, c.end_site))});
      auto& conn = std::get<model_prisk::connector::Connector>(slide.find_shape_mut(NodeId{5})->kind);
      // No layout in the table has three bends, so the stale adjust values cannot survive through
      // the rule that equal bends keep them.
      conn.bends = 3;
      conn.adjust = {{"adj1", 1}, {"other", 2}};
      ASSERT_TRUE(slide.reroute_connector(NodeId{5})) << c.name;
      EXPECT_EQ(shape_of(slide, 5).transform, c.frame) << c.name;
      EXPECT_EQ(connector_of(slide, 5).bends, c.bends) << c.name;
      EXPECT_EQ(connector_of(slide, 5).adjust, c.adjust) << c.name;
      EXPECT_EQ(connector_of(slide, 5).kind, kind) << c.name;
      EXPECT_FALSE(slide.reroute_connector(NodeId{5})) << c.name << ": a second reroute";
    }
  }
}

TEST(ConnectorReroute, SimpleLayoutKeepsAdjustOnlyWithEqualBends) {
  // One end free: two bends, the first segment along the start site's direction.
  for (const auto& [bends, kept] : std::vector<std::pair<std::uint8_t, bool>>{{2, true}, {1, false}}) {
    auto slide = slide_of({picture_at(1, frame(0, 0, 1000, 1000)),
                           connector_at(5, frame(3000, 3000, 1000, 1000), ConnectorKind::Elbow, on(1, bottom), {})});
    auto& conn = std::get<model_prisk::connector::Connector>(slide.find_shape_mut(NodeId{5})->kind);
    // The new layout has two bends. A connector that already had two keeps its adj1 of 20000,
    // while one that had a single bend loses it, since the value belonged to another path.
    conn.bends = bends;
    conn.adjust = {{"adj1", 20000}};
    ASSERT_TRUE(slide.reroute_connector(NodeId{5}));
    // From (500, 1000) down to the free end at (4000, 4000): turned, its x axis pointing down.
    EXPECT_EQ(shape_of(slide, 5).transform, frame(750, 750, 3000, 3500, 90, false, true));
    EXPECT_EQ(connector_of(slide, 5).bends, 2);
    EXPECT_EQ(connector_of(slide, 5).adjust, (kept ? Adjusts{{"adj1", 20000}} : Adjusts{})) << int{bends};
  }
}

TEST(ConnectorReroute, InsideGroups) {
  const auto slide_in = [](Transform group) {
    return slide_of(
        {picture_at(1, frame(0, 0, 1000, 500)),
         group_at(9, group,
                  {connector_at(5, frame(0, 0, 10, 10), ConnectorKind::Straight, on(1, right_side), on(2, left_side)),
                   picture_at(2, frame(2000, 0, 1000, 500))})});
  };
  // The group's corner is the frame's origin; the second picture sits at (3000, 1000) on the slide.
  auto plain = slide_in(frame(1000, 1000, 5000, 5000));
  // On the slide the line runs from (1000, 250) to (3000, 1250). The connector is stored relative
  // to its group at (1000, 1000), so its frame starts at (0, -750); a negative offset is valid
  // there.
  ASSERT_TRUE(plain.reroute_connector(NodeId{5}));
  EXPECT_EQ(shape_of(plain, 5).transform, frame(0, -750, 2000, 1000));

  // Inside a group that is turned or mirrored the reroute declines and must leave the whole slide
  // as it was, even though both ends are attached.
  for (const Transform& group : {frame(1000, 1000, 5000, 5000, 10), frame(1000, 1000, 5000, 5000, 0, true)}) {
    auto turned = slide_in(group);
    const auto before = turned;
    EXPECT_FALSE(turned.reroute_connector(NodeId{5}));
    EXPECT_EQ(turned, before);
  }
}

TEST(ConnectorReroute, LeavesOtherShapesAndFreeConnectorsAlone) {
  auto slide = slide_of(
      {picture_at(1, frame(0, 0, 1000, 500)), connector_at(5, frame(0, 0, 10, 10), ConnectorKind::Elbow, {}, {})});
  const auto before = slide;
  EXPECT_FALSE(slide.reroute_connector(NodeId{5})) << "two free ends";
  EXPECT_FALSE(slide.reroute_connector(NodeId{1})) << "a picture";
  EXPECT_FALSE(slide.reroute_connector(NodeId{77})) << "missing";
  EXPECT_EQ(slide, before);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
