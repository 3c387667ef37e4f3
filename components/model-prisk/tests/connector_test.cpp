/*
 * Checks the names a connector derives from its fields and its JSON form in both directions. The
 * writer leaves out defaults, and the reader fills what is absent with the same defaults, so a
 * connector survives the trip except for details that draw nothing. The reader takes a connector
 * as an object or as an array of fields in order, and it is strict about number forms, ranges and
 * repeated keys.
 */
#include "model_prisk/connector/connector.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::ConnectorKind;
using model_prisk::NodeId;
using model_prisk::connector::ArrowEnd;
using model_prisk::connector::ArrowKind;
using model_prisk::connector::ArrowSize;
using model_prisk::connector::Attach;
using model_prisk::connector::Connector;
using prisk_test::expect_reads;
using prisk_test::rewritten;

Connector connector(ConnectorKind kind, std::uint8_t bends) {
  Connector c;
  c.kind = kind;
  c.bends = bends;
  return c;
}

TEST(Connector, PresetNameFollowsKindAndBends) {
  struct Case {
    ConnectorKind kind;
    std::uint8_t bends;
    std::string prst;
  };
  // The number in a bent or curved name is the bends plus one, held between 2 and 5: no bends
  // still gives 2, and 255 gives 5. That last case also shows that adding one must not wrap in
  // eight bits. A straight connector has a single name whatever its bends.
  const std::vector<Case> cases = {
      {ConnectorKind::Elbow, 0, "bentConnector2"},        {ConnectorKind::Elbow, 1, "bentConnector2"},
      {ConnectorKind::Elbow, 2, "bentConnector3"},        {ConnectorKind::Elbow, 3, "bentConnector4"},
      {ConnectorKind::Elbow, 4, "bentConnector5"},        {ConnectorKind::Elbow, 255, "bentConnector5"},
      {ConnectorKind::Curved, 2, "curvedConnector3"},     {ConnectorKind::Curved, 0, "curvedConnector2"},
      {ConnectorKind::Straight, 0, "straightConnector1"}, {ConnectorKind::Straight, 7, "straightConnector1"},
  };
  for (const auto& c : cases) {
    Connector con = connector(c.kind, c.bends);
    con.adjust = {{"adj1", 10}};  // the adjust values never enter the name
    EXPECT_EQ(con.prst(), c.prst) << int(c.bends);
  }
}

TEST(Connector, DefaultNameByKindAndArrowheads) {
  struct Case {
    ConnectorKind kind;
    ArrowKind head;
    ArrowKind tail;
    std::string name;
  };
  // For a straight connector one drawn arrowhead at either end is enough to change the name. Elbow
  // and curved connectors keep theirs with or without arrowheads.
  const std::vector<Case> cases = {
      {ConnectorKind::Straight, ArrowKind::None, ArrowKind::None, "Straight Connector"},
      {ConnectorKind::Straight, ArrowKind::None, ArrowKind::Triangle, "Straight Arrow Connector"},
      {ConnectorKind::Straight, ArrowKind::Oval, ArrowKind::None, "Straight Arrow Connector"},
      {ConnectorKind::Straight, ArrowKind::Arrow, ArrowKind::Stealth, "Straight Arrow Connector"},
      {ConnectorKind::Elbow, ArrowKind::None, ArrowKind::None, "Elbow Connector"},
      {ConnectorKind::Elbow, ArrowKind::Diamond, ArrowKind::Triangle, "Elbow Connector"},
      {ConnectorKind::Curved, ArrowKind::None, ArrowKind::Arrow, "Curved Connector"},
  };
  for (const auto& c : cases) {
    Connector con = connector(c.kind, 2);
    con.head.kind = c.head;
    con.tail.kind = c.tail;
    EXPECT_EQ(con.default_name(), c.name) << json::to_text(con);
  }
  // Only the arrowhead kinds count, not their sizes.
  Connector sized;
  sized.head = ArrowEnd{ArrowKind::None, ArrowSize::Large, ArrowSize::Small};
  EXPECT_EQ(sized.default_name(), "Straight Connector");
}

TEST(Connector, WritesOnlyWhatItCarries) {
  Connector elbow = connector(ConnectorKind::Elbow, 1);
  elbow.start = Attach{NodeId{12}, 3};
  elbow.tail = ArrowEnd{ArrowKind::Triangle};
  Connector full = connector(ConnectorKind::Curved, 0);
  full.start = Attach{NodeId{1}, 0};
  // The largest 64-bit id and 32-bit site must be written digit for digit; passing the id through
  // a double would round it.
  full.end = Attach{NodeId{18446744073709551615u}, 4294967295u};
  full.head = ArrowEnd{ArrowKind::Oval, ArrowSize::Small, ArrowSize::Large};
  // Given in reverse on purpose: the text lists adj1 first, because the adjust values are written
  // in key order.
  full.adjust = {{"adj2", 1}, {"adj1", 2}};
  Connector no_head_drawn;
  no_head_drawn.head = ArrowEnd{ArrowKind::None, ArrowSize::Large, ArrowSize::Small};

  // Bends of 0 and 1 are written, as neither is the default, while a default-made connector shows
  // its kind alone. An arrowhead of kind `none` is dropped together with its sizes.
  const std::vector<std::pair<Connector, std::string>> cases = {
      {Connector{}, R"({"kind":"straight"})"},
      {no_head_drawn, R"({"kind":"straight"})"},
      {elbow, R"({"kind":"elbow","bends":1,"start":{"shape":12,"site":3},)"
              R"("tail":{"kind":"triangle","width":"medium","length":"medium"}})"},
      {full, R"({"kind":"curved","bends":0,"start":{"shape":1,"site":0},)"
             R"("end":{"shape":18446744073709551615,"site":4294967295},)"
             R"("head":{"kind":"oval","width":"small","length":"large"},"adjust":{"adj1":2,"adj2":1}})"},
  };
  for (const auto& [con, text] : cases) EXPECT_EQ(json::to_text(con), text);
  // Everything written reads back, except the sizes of an arrowhead that draws nothing.
  for (const Connector& con : {Connector{}, elbow, full, connector(ConnectorKind::Elbow, 0)})
    EXPECT_EQ(json::from_text<Connector>(json::to_text(con)).value(), con) << json::to_text(con);
  EXPECT_EQ(json::from_text<Connector>(json::to_text(no_head_drawn)).value(), Connector{});
  // A null start reads as a free end and is then left out. Bends that were absent from the input
  // stay absent from the output, because the default is not written.
  EXPECT_EQ(rewritten<Connector>(R"({"kind":"elbow","start":null})"), R"({"kind":"elbow"})");
}

TEST(Connector, Reads) {
  Connector elbow3 = connector(ConnectorKind::Elbow, 3);
  Connector attached;
  attached.start = Attach{NodeId{5}, 0};
  Connector adjusted;
  adjusted.adjust = {{"adj1", 30000}};
  Connector oval_head;
  oval_head.head = ArrowEnd{ArrowKind::Oval};
  Connector all = connector(ConnectorKind::Curved, 4);
  all.start = Attach{NodeId{1}, 2};
  all.end = Attach{NodeId{3}, 4};
  all.head = ArrowEnd{ArrowKind::Arrow, ArrowSize::Large};
  all.tail = ArrowEnd{ArrowKind::Stealth, ArrowSize::Small, ArrowSize::Small};
  all.adjust = {{"x", -1}};

  // As an array the fields are kind, bends, start, end, head, tail and adjust. A short array
  // leaves the rest at their defaults, but an eighth element fails. An attachment has no defaults,
  // so both its parts are required. Unknown keys in an object are skipped, and a repeated known
  // key fails. Null is accepted for an end but not for an arrowhead. Integers must be written as
  // integers, so 2.0 and 1e3 fail, as does 4294967296, one past the largest site.
  expect_reads<Connector>({
      {R"({})", Connector{}},
      {R"([])", Connector{}},
      {R"({"start":null,"end":null,"junk":[1]})", Connector{}},
      {R"({"start":{"shape":5,"site":0,"x":1}})", attached},
      {R"({"start":[5,0]})", attached},
      {R"({"adjust":{"adj1":30000}})", adjusted},
      {R"({"head":{"kind":"oval"}})", oval_head},
      {R"({"head":{"kind":{"oval":null}}})", oval_head},
      {R"({"head":["oval"]})", oval_head},
      {R"(["elbow",3])", elbow3},
      {R"({"kind":{"elbow":null},"bends":3})", elbow3},
      {R"(["curved",4,[1,2],{"shape":3,"site":4},["arrow","large"],["stealth","small","small"],{"x":-1}])", all},
      // Failures.
      {R"({"start":{"shape":5}})", std::nullopt},
      {R"({"start":[5]})", std::nullopt},
      {R"({"start":[5,0,1]})", std::nullopt},
      {R"({"start":{"shape":-1,"site":0}})", std::nullopt},
      {R"({"start":{"shape":1,"site":4294967296}})", std::nullopt},
      {R"({"bends":300})", std::nullopt},
      {R"({"bends":2.0})", std::nullopt},
      {R"({"bends":-1})", std::nullopt},
      {R"({"adjust":{"adj1":30000.5}})", std::nullopt},
      {R"({"adjust":{"adj1":9223372036854775808}})", std::nullopt},
      {R"({"adjust":{"adj1":1e3}})", std::nullopt},
      {R"({"head":{"kind":"circle"}})", std::nullopt},
      {R"({"head":{"kind":"Triangle"}})", std::nullopt},
      {R"({"head":{"width":"med"}})", std::nullopt},
      {R"({"head":null})", std::nullopt},
      {R"({"head":["none","small","small","small"]})", std::nullopt},
      {R"({"head":{"kind":"none","kind":"none"}})", std::nullopt},
      {R"({"kind":"bent"})", std::nullopt},
      {R"({"kind":"straight","kind":"straight"})", std::nullopt},
      {R"(["straight",2,null,null,{},{},{},null])", std::nullopt},
      {R"("straight")", std::nullopt},
  });
  // The table tells only that this input fails; here the message must name the field that is
  // missing.
  auto missing = json::from_text<Connector>(R"({"start":{"shape":5}})");
  // Stops the test on an unexpected success, since a result that holds a value has no error to
  // read.
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().message(), "missing field `site`");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
