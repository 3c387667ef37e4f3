// The reading rules every command kind shares: members by key or by position, what is skipped,
// refused and reported first, the tag and its forms, and compound commands.
#include <gtest/gtest.h>

#include <string>

#include "command_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace prisk_core::command;
using model_prisk::NodeId;
using prisk_core_test::expect_fails;
using prisk_core_test::expect_reads;
using prisk_core_test::unknown_tag;

// Builds the expected value for the many cases that use setName, a kind with one number and one
// text member.
PriskCommand set_name(std::uint64_t shape, std::string name) { return SetName{NodeId(shape), std::move(name)}; }

// The tag may stand anywhere in an object, even last, but comes first in a list. An unknown key is
// skipped together with its whole nested value.
TEST(CommandMembers, ReadByKeyOrPositionSkippingUnknownKeys) {
  expect_reads({
      {R"({"type":"setName","shape":5,"name":"A","extra":[1,{"x":null}]})", set_name(5, "A")},
      {R"({"name":"A","shape":5,"type":"setName"})", set_name(5, "A")},
      {R"(["setName",5,"A"])", set_name(5, "A")},
      {R"({"type":"deleteShapes","ids":[]})", DeleteShapes{}},
  });
}

// Faults found while reading win in input order: a bad "name" ahead of a bad "shape" is the one
// reported. Missing members are noticed only afterwards, in declared order, so an empty setName
// reports `shape`. Keys are case-sensitive, which makes "Shape" an unknown key. In the list form
// the tag is not counted: ["setName",5,"A",true] has length 3 where 2 is expected.
TEST(CommandMembers, FirstFaultInInputOrderIsReported) {
  expect_fails({
      {R"({"type":"setName","name":"A"})", "missing field `shape`"},
      {R"({"type":"setName"})", "missing field `shape`"},
      {R"({"type":"setName","Shape":5,"name":"A"})", "missing field `shape`"},
      {R"({"type":"setName","shape":5,"shape":6,"name":"A"})", "duplicate field `shape`"},
      {R"({"type":"setName","shape":"x","shape":6})", R"(invalid type: string "x", expected u64)"},
      {R"({"type":"setName","shape":-1,"name":"A"})", "invalid value: integer `-1`, expected u64"},
      {R"({"type":"setName","shape":2.5,"name":"A"})", "invalid type: floating point `2.5`, expected u64"},
      {R"({"type":"setName","name":5,"shape":-1})", "invalid type: integer `5`, expected a string"},
      {R"(["setName",5])", "invalid length 1, expected struct variant PriskCommand::SetName with 2 elements"},
      {R"(["setName",5,"A",true])", "invalid length 3, expected 2 elements in sequence"},
      {R"(["deleteShapes"])", "invalid length 0, expected struct variant PriskCommand::DeleteShapes with 1 element"},
  });
}

// A numeric tag is the kind's zero-based place in the list that unknown_tag spells out: setName is
// 12, compound 89 and restoreMedia 96. Inserting or reordering a kind shifts the numbers after it,
// so the same request would then read as another command.
TEST(CommandTag, NamesOrPositionsTheKind) {
  expect_reads({
      {R"({"type":12,"shape":3,"name":"A"})", set_name(3, "A")},
      {R"([12,3,"A"])", set_name(3, "A")},
      {R"({"type":89,"commands":[]})", Compound{}},
      {R"([96,4,"image/png",""])", RestoreMedia{core_model::media::MediaId(4), "image/png", ""}},
  });
  // There are 97 kinds, so 97 is the first index out of range. A negative or fractional number is
  // not taken as an index at all and gets a type error instead. The tag is settled before the
  // members: "SetName" with a shape of -1 reports the tag.
  expect_fails({
      {R"({"type":97})", "invalid value: integer `97`, expected variant index 0 <= i < 97"},
      {R"({"type":-1})", "invalid type: integer `-1`, expected variant identifier"},
      {R"({"type":1.0})", "invalid type: floating point `1.0`, expected variant identifier"},
      {R"({"type":true,"id":3,"toIndex":0})", "invalid type: boolean `true`, expected variant identifier"},
      {R"({"type":"SetName","shape":3,"name":"A"})", unknown_tag("SetName")},
      {R"({"type":"SetName","shape":-1})", unknown_tag("SetName")},
      {R"({"shape":3,"name":"A"})", "missing field `type`"},
      {R"({"type":"setName","type":"setName","shape":3,"name":"A"})", "duplicate field `type`"},
      {"[]", "missing field `type`"},
      {R"("setName")", R"(invalid type: string "setName", expected internally tagged enum PriskCommand)"},
      {"null", "invalid type: null, expected internally tagged enum PriskCommand"},
      {"7", "invalid type: integer `7`, expected internally tagged enum PriskCommand"},
  });
}

// Object and list forms may be mixed within one compound. An inner compound stays a single element
// of the outer one and is not flattened.
TEST(CompoundCommand, ListsAnyKindsInEitherShapeAndNests) {
  expect_reads({
      {R"({"type":"compound","commands":[]})", Compound{}},
      {R"({"type":"compound","commands":[{"type":"setName","shape":3,"name":"A"},["setName",4,"B"]]})",
       Compound{{set_name(3, "A"), set_name(4, "B")}}},
      {R"({"type":"compound","commands":[{"type":"compound","commands":[{"type":"deleteShapes","ids":[3]}]}]})",
       Compound{{Compound{{DeleteShapes{{NodeId(3)}}}}}}},
      {R"(["compound",[["moveSlide",3,0]]])", Compound{{MoveSlide{NodeId(3), 0}}}},
  });
}

// The message is the one the faulty command would give by itself, at whatever depth it sits, and
// the good commands before it are not returned. The line break inside the second text is plain
// JSON whitespace.
TEST(CompoundCommand, OneBadCommandFailsTheWhole) {
  expect_fails({
      {R"({"type":"compound","commands":[{"type":"setName","shape":3,"name":"A"},{"type":"setName","shape":3}]})",
       "missing field `name`"},
      {R"({"type":"compound","commands":[{"type":"moveSlide","id":3,"toIndex":0},
          {"type":"compound","commands":[{"type":"moveSlide","id":4,"toIndex":1},{"type":"nope"}]}]})",
       unknown_tag("nope")},
      {R"({"type":"compound"})", "missing field `commands`"},
      {R"({"type":"compound","commands":{}})", "invalid type: map, expected a sequence"},
      {R"(["compound"])", "invalid length 0, expected struct variant PriskCommand::Compound with 1 element"},
      {R"(["compound",[],[]])", "invalid length 2, expected 1 element in sequence"},
  });
}

// With a request depth of 127 and two levels for each compound, 63 compounds need 126 and fit,
// while 64 need 128 and do not.
TEST(CompoundCommand, NestingIsBoundByTheRequestDepth) {
  // Each level takes an object and its list.
  auto nested = [](int levels) {
    std::string text;
    // Opening everything first and closing it afterwards leaves the innermost list empty, so the
    // nesting is the only thing that can fail.
    for (int i = 0; i < levels; ++i) text += R"({"type":"compound","commands":[)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  };
  EXPECT_TRUE(prisk_core_test::read(nested(63)));
  auto deep = prisk_core_test::read(nested(64));
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.error().message(), "recursion limit exceeded");
}

using namespace prisk_core::command;
using model_prisk::NodeId;

// A command can hold further commands, so assignment has to work when the kind changes and when
// source and target overlap.
TEST(CommandValue, AssignmentsBetweenKinds) {
  const PriskCommand name = SetName{NodeId(3), "A"};
  const PriskCommand nested = Compound{{name, MoveSlide{NodeId(4), 1}}};

  PriskCommand c = DeleteShapes{{NodeId(1)}};
  c = nested;
  EXPECT_TRUE(c == nested);
  const PriskCommand& same = c;
  // Assigning a command to itself through a reference must leave its nested list intact.
  c = same;
  EXPECT_TRUE(c == nested);
  // The source lives inside the list that this assignment replaces. It has to be copied out before
  // the old content is released, or it would be read after its destruction.
  c = std::get<Compound>(c).commands[0];  // a part of itself
  EXPECT_TRUE(c == name);
  PriskCommand moved = nested;
  c = std::move(moved);
  EXPECT_TRUE(c == nested);
  EXPECT_EQ(c.kind(), Kind::Compound);
  // Assigns from a temporary and replaces a compound by a plain kind, the reverse of the first
  // assignment.
  c = PriskCommand(RemoveMedia{core_model::media::MediaId(2)});
  EXPECT_EQ(c.kind(), Kind::RemoveMedia);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
