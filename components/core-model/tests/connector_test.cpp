#include "core_model/geometry/connector.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::ConnectorKind;
using namespace core_model::geometry;

TEST(ConnectorKind, FromPrst) {
  using Found = std::optional<std::pair<ConnectorKind, std::uint8_t>>;
  struct Case {
    std::string_view name;
    Found expected;
  } cases[] = {
      {"straightConnector1", std::pair{ConnectorKind::Straight, 2}},
      {"line", std::pair{ConnectorKind::Straight, 2}},
      {"bentConnector2", std::pair{ConnectorKind::Elbow, 1}},
      {"bentConnector3", std::pair{ConnectorKind::Elbow, 2}},
      {"bentConnector+3", std::pair{ConnectorKind::Elbow, 2}},
      {"bentConnector03", std::pair{ConnectorKind::Elbow, 2}},
      {"curvedConnector5", std::pair{ConnectorKind::Curved, 4}},
      {"bentConnector", std::nullopt},
      {"bentConnector1", std::nullopt},
      {"bentConnector6", std::nullopt},
      {"bentConnector256", std::nullopt},
      {"bentConnector+", std::nullopt},
      {"bentConnector-3", std::nullopt},
      {"BentConnector3", std::nullopt},
      {"curvedConnector", std::nullopt},
      {"rect", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ConnectorKind::from_prst(c.name), c.expected) << c.name;
}

TEST(ConnectorKind, Prst) {
  EXPECT_EQ(ConnectorKind{ConnectorKind::Elbow}.prst(2), "bentConnector3");
  EXPECT_EQ(ConnectorKind{ConnectorKind::Elbow}.prst(0), "bentConnector2");
  EXPECT_EQ(ConnectorKind{ConnectorKind::Curved}.prst(9), "curvedConnector5");
  EXPECT_EQ(ConnectorKind{ConnectorKind::Straight}.prst(2), "straightConnector1");
  for (ConnectorKind kind : {ConnectorKind::Elbow, ConnectorKind::Curved}) {
    for (std::uint8_t bends = 1; bends <= 4; ++bends) {
      EXPECT_EQ(ConnectorKind::from_prst(kind.prst(bends)), (std::pair{kind, bends}));
    }
  }
}

TEST(ConnectorKind, Points) {
  using P = std::vector<ConnectorKind::Point>;
  const ConnectorKind elbow = ConnectorKind::Elbow;
  EXPECT_EQ(elbow.points(2, {}, 100, 50), (P{{0, 0}, {50, 0}, {50, 50}, {100, 50}}));
  EXPECT_EQ(elbow.points(2, {{"adj1", 25000}}, 100, 50), (P{{0, 0}, {25, 0}, {25, 50}, {100, 50}}));
  EXPECT_EQ(elbow.points(2, {{"adj1", -50000}}, 100, 50)[1], (ConnectorKind::Point{-50, 0}));
  EXPECT_EQ(elbow.points(0, {}, 100, 50), (P{{0, 0}, {100, 0}, {100, 50}}));
  EXPECT_EQ(elbow.points(3, {{"adj2", 20000}}, 100, 50), (P{{0, 0}, {50, 0}, {50, 10}, {100, 10}, {100, 50}}));
  EXPECT_EQ(elbow.points(7, {{"adj3", 80000}}, 100, 50), (P{{0, 0}, {50, 0}, {50, 25}, {80, 25}, {80, 50}, {100, 50}}));
  EXPECT_EQ(ConnectorKind{ConnectorKind::Straight}.points(4, {{"adj1", 1}}, 100, 50), (P{{0, 0}, {100, 50}}));
}

TEST(ConnectorKind, Paths) {
  using Cmds = std::vector<PathCmd>;
  const ConnectorKind elbow = ConnectorKind::Elbow;
  const ConnectorKind curved = ConnectorKind::Curved;
  EXPECT_EQ(elbow.path(1, {}, 100, 50), (Cmds{MoveTo{0, 0}, LineTo{100, 0}, LineTo{100, 50}}));
  EXPECT_EQ(curved.path(1, {}, 100, 50), (Cmds{MoveTo{0, 0}, CubicTo{50, 0, 100, 25, 100, 50}}));
  EXPECT_EQ(curved.path(2, {}, 100, 50),
            (Cmds{MoveTo{0, 0}, CubicTo{25, 0, 50, 12.5, 50, 25}, CubicTo{50, 37.5, 75, 50, 100, 50}}));
  EXPECT_EQ(curved.path(3, {}, 100, 50),
            (Cmds{MoveTo{0, 0}, QuadTo{50, 0, 50, 12.5}, QuadTo{50, 25, 75, 25}, QuadTo{100, 25, 100, 50}}));
  EXPECT_EQ(curved.path(4, {}, 100, 50), (Cmds{MoveTo{0, 0}, QuadTo{50, 0, 50, 12.5}, QuadTo{50, 25, 50, 25},
                                               QuadTo{50, 25, 50, 37.5}, QuadTo{50, 50, 100, 50}}));
  EXPECT_EQ(ConnectorKind{ConnectorKind::Straight}.path(7, {}, 100, 50), (Cmds{MoveTo{0, 0}, LineTo{100, 50}}));
}

TEST(ConnectorKind, Json) {
  EXPECT_EQ(json::to_text(ConnectorKind{ConnectorKind::Elbow}), "\"elbow\"");
  for (ConnectorKind kind : {ConnectorKind::Straight, ConnectorKind::Elbow, ConnectorKind::Curved}) {
    EXPECT_EQ(json::from_text<ConnectorKind>(json::to_text(kind)), kind);
  }
  const auto absent = json::from_text<std::optional<ConnectorKind>>("null");
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->has_value());
  for (std::string_view bad : {"\"Elbow\"", "\"bent\"", "1", "null"}) {
    EXPECT_FALSE(json::from_text<ConnectorKind>(bad)) << bad;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
