#include "model_prisk/route/route.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::route::Box;
using model_prisk::route::Point;
using model_prisk::route::route;
using Path = std::optional<std::vector<Point>>;

constexpr unsigned right = model_prisk::route::right;
constexpr unsigned down = model_prisk::route::down;
constexpr unsigned left = model_prisk::route::left;
constexpr unsigned up = model_prisk::route::up;

const Box a{0, 0, 1000000, 1000000};
const Box b{2000000, 0, 3000000, 1000000};

TEST(Route, GridOfTwoSeparatedShapesCrossesTheChannelOnItsMiddleLine) {
  const std::vector<Box> boxes{a, b};
  const auto grid = model_prisk::route::grid_lines({500000, 0}, up, {2500000, 0}, up, boxes);
  EXPECT_EQ(grid.xs, (std::vector<double>{-228600, 500000, 1500000, 2500000, 3228600}));
  EXPECT_EQ(grid.ys, (std::vector<double>{-228600, 0, 1228600}));
  // With a third obstacle there is no channel, so the margins stay.
  const std::vector<Box> three{a, b, Box{0, 5000000, 1, 5000001}};
  const auto open = model_prisk::route::grid_lines({500000, 0}, up, {2500000, 0}, up, three);
  EXPECT_NE(std::ranges::find(open.xs, 1228600.0), open.xs.end());
  EXPECT_NE(std::ranges::find(open.xs, 1771400.0), open.xs.end());
}

TEST(Route, Paths) {
  struct Case {
    std::string name;
    Point start;
    unsigned start_direction;
    Point end;
    unsigned end_direction;
    std::vector<Box> obstacles;
    Path expected;
  };
  const std::vector<Case> cases = {
      {"facing sides give a straight line",
       {1000000, 500000},
       right,
       {2000000, 500000},
       left,
       {a, b},
       std::vector<Point>{{1000000, 500000}, {2000000, 500000}}},
      {"two tops go over both shapes",
       {500000, 0},
       up,
       {2500000, 0},
       up,
       {a, b},
       std::vector<Point>{{500000, 0}, {500000, -228600}, {2500000, -228600}, {2500000, 0}}},
      {"no line to turn on without obstacles", {0, 0}, right, {1000000, 0}, right, {}, std::nullopt},
      {"of two paths with two bends the shorter",
       {0, 0},
       up,
       {1000000, 100000},
       up,
       {},
       std::vector<Point>{{0, 0}, {0, -128600}, {1000000, -128600}, {1000000, 100000}}},
      {"lines closer than 0.5 are one",
       {100.2, 0},
       down,
       {100.5, 1000000},
       up,
       {},
       std::vector<Point>{{100.2, 0}, {100.2, 1000000}}},
      {"an obstacle 2 EMU wide blocks nothing",
       {0, 0},
       right,
       {1000000, 0},
       left,
       {Box{500000, -500000, 500002, 500000}},
       std::vector<Point>{{0, 0}, {1000000, 0}}},
      {"same node, opposite directions", {7, 7}, right, {7, 7}, left, {}, std::vector<Point>{{7, 7}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(route(c.start, c.start_direction, c.end, c.end_direction, c.obstacles), c.expected) << c.name;
  }
}

// A vertical line through the whole height of a box may run along its edge or 1 EMU inside it,
// but not 2 EMU inside.
TEST(Route, SegmentsMayTouchAnObstacleButNotCrossIt) {
  const std::vector<Box> box{Box{0, 0, 1000, 1000}};
  for (const auto& [x, straight] : std::vector<std::pair<double, bool>>{{0, true}, {1, true}, {2, false}, {-1, true}}) {
    // Blocked, the start cannot even leave: the box stands right below it.
    const Path path = route({x, -1000}, down, {x, 2000}, up, box);
    const std::vector<Point> line{{x, -1000}, {x, 2000}};
    EXPECT_EQ(path == line, straight) << x;
  }
}

TEST(Route, TheFewestBendsWinOverLengthAndFiveBendsAreRefused) {
  // A wall across the straight line: going round it takes four bends however long the detour.
  const Path round = route({0, 0}, right, {1000000, 0}, left, std::vector<Box>{Box{400000, -100, 600000, 100}});
  ASSERT_TRUE(round);
  EXPECT_EQ(round->size(), 6u);
  EXPECT_EQ(round->front(), (Point{0, 0}));
  EXPECT_EQ(round->back(), (Point{1000000, 0}));

  // A pocket open to the left with the end on its floor, facing up. From the left one bend does;
  // from behind the pocket's back wall the way round takes five bends and is refused.
  const std::vector<Box> pocket{Box{0, 0, 1000000, 100000}, Box{0, 600000, 1000000, 700000},
                                Box{900000, 0, 1000000, 700000}};
  const Point floor{500000, 600000};
  EXPECT_EQ(route({-1000000, 371400}, right, floor, up, pocket),
            (Path{std::vector<Point>{{-1000000, 371400}, {500000, 371400}, floor}}));
  EXPECT_EQ(route({2000000, 350000}, right, floor, up, pocket), std::nullopt);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
