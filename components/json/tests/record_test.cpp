#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/text_source.hpp"
#include "json_testing/read_paths.hpp"
#include "probe_types.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using probe::Frame;
using probe::SetName;

using json_testing::read_both;

struct Case {
  std::string text;
  std::string error;  // empty: reads
};

TEST(Record, MemberReadingRules) {
  const std::vector<Case> cases = {
      {R"({"shape":5,"name":"A","extra":[1,{"x":null}]})", ""},
      {R"({"name":"A"})", "missing field `shape`"},
      {R"({})", "missing field `shape`"},
      {R"({"shape":5,"shape":6,"name":"A"})", "duplicate field `shape`"},
      {R"({"shape":"x","shape":6})", "invalid type: string \"x\", expected u64"},
      {R"({"Shape":5,"name":"A"})", "missing field `shape`"},
      {R"({"shape":-1,"name":"A"})", "invalid value: integer `-1`, expected u64"},
      {R"({"shape":2.5,"name":"A"})", "invalid type: floating point `2.5`, expected u64"},
      {R"({"shape":1.0,"name":"A"})", "invalid type: floating point `1.0`, expected u64"},
      {R"({"name":5,"shape":-1})", "invalid type: integer `5`, expected a string"},
      {R"({"shape":18446744073709551615,"name":""})", ""},
      {R"({"shape":18446744073709551616,"name":""})",
       "invalid type: floating point `1.8446744073709552e19`, expected u64"},
      {R"({"shape":null,"name":"A"})", "invalid type: null, expected u64"},
      {R"({"shape":true,"name":"A"})", "invalid type: boolean `true`, expected u64"},
      {R"({"shape":[],"name":"A"})", "invalid type: sequence, expected u64"},
      {R"({"shape":{},"name":"A"})", "invalid type: map, expected u64"},
      {R"([5])", "invalid length 1, expected struct variant PriskCommand::SetName with 2 elements"},
      {R"([5,"A"])", ""},
      {R"("setName")", "invalid type: string \"setName\", expected struct variant PriskCommand::SetName"},
      {R"(7)", "invalid type: integer `7`, expected struct variant PriskCommand::SetName"},
  };
  for (const auto& c : cases) {
    auto r = read_both<SetName>(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(r.has_value()) << c.text << ": " << r.error().text();
    } else {
      ASSERT_FALSE(r.has_value()) << c.text;
      EXPECT_EQ(r.error().message(), c.error) << c.text;
    }
  }
}

TEST(Record, IntegerWidthsAndMemberTypes) {
  const std::vector<Case> cases = {
      {R"({"x":1,"y":2,"count":4294967295})", ""},
      {R"({"x":1,"y":2,"count":4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"x":9223372036854775807,"y":-9223372036854775808})", ""},
      {R"({"x":9223372036854775808,"y":0})", "invalid value: integer `9223372036854775808`, expected i64"},
      {R"({"x":1,"y":2,"bytes":[0,255]})", ""},
      {R"({"x":1,"y":2,"bytes":[256]})", "invalid value: integer `256`, expected u8"},
      {R"({"x":1,"y":2,"bytes":{}})", "invalid type: map, expected a sequence"},
      {R"({"x":1,"y":2,"flipH":1})", "invalid type: integer `1`, expected a boolean"},
      {R"({"x":1,"y":2,"flipH":null})", "invalid type: null, expected a boolean"},
      {R"({"x":1,"y":2,"count":null})", ""},
      {R"({"x":1,"y":2,"rotationDeg":"1"})", "invalid type: string \"1\", expected f64"},
      {R"({"x":1,"y":2,"span":[7]})", "invalid length 1, expected a tuple of size 2"},
      {R"({"x":1,"y":2,"span":{}})", "invalid type: map, expected a tuple of size 2"},
      {R"({"x":1,"y":2,"offsets":[]})", "invalid type: sequence, expected a map"},
      {R"({"x":1,"y":2,"offsets":{"b":1,"a":"2"}})", "invalid type: string \"2\", expected i64"},
      {R"({"x":1,"y":2,"label":"a\"b\\c\nd"})", ""},
      {R"([1])", "invalid length 1, expected struct Frame with 9 elements"},
  };
  for (const auto& c : cases) {
    auto r = read_both<Frame>(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(r.has_value()) << c.text << ": " << r.error().text();
    } else {
      ASSERT_FALSE(r.has_value()) << c.text;
      EXPECT_EQ(r.error().message(), c.error) << c.text;
    }
  }
}

// Surplus array elements: read from text they are text after a complete value; in buffered content
// their number is known and named.
TEST(Record, SurplusArrayElements) {
  struct Surplus {
    std::string text, direct, buffered;
  };
  const std::vector<Surplus> cases = {
      {R"([5,"A",true])", "trailing characters at line 1 column 8",
       "invalid length 3, expected 2 elements in sequence"},
      {R"([5,"A", [1,{"x":2}], 4])", "trailing characters at line 1 column 9",
       "invalid length 4, expected 2 elements in sequence"},
  };
  for (const auto& c : cases) {
    auto direct = json::from_text<SetName>(c.text);
    ASSERT_FALSE(direct.has_value()) << c.text;
    EXPECT_EQ(direct.error().text(), c.direct);
    auto buffered = json::from_value<SetName>(*json::parse(c.text));
    ASSERT_FALSE(buffered.has_value()) << c.text;
    EXPECT_EQ(buffered.error().text(), c.buffered);
  }
  auto pair = json::from_value<Frame>(*json::parse(R"({"x":1,"y":2,"span":[7,8,"z"]})"));
  ASSERT_FALSE(pair.has_value());
  EXPECT_EQ(pair.error().message(), "invalid length 3, expected 2 elements in sequence");
  auto frame = json::from_value<Frame>(*json::parse(R"([1,2,0.5,true,null,[3,4],[1],{},"x","surplus","more"])"));
  ASSERT_FALSE(frame.has_value());
  EXPECT_EQ(frame.error().message(), "invalid length 11, expected 9 elements in sequence");
}

TEST(Record, DefaultsFillWhatIsMissingInBothForms) {
  auto from_object = read_both<Frame>(R"({"y":2,"x":1})");
  auto from_array = read_both<Frame>(R"([1,2])");
  ASSERT_TRUE(from_object && from_array);
  Frame expected;
  expected.x = 1;
  expected.y = 2;
  EXPECT_EQ(*from_object, expected);
  EXPECT_EQ(*from_array, expected);
  auto full = read_both<Frame>(R"([1,2,0.5,true,7,[3,4],[1],{"b":1,"a":2,"b":3},"x"])");
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->count, 7u);
  EXPECT_EQ(full->span, (std::pair<std::int64_t, std::int64_t>{3, 4}));
  // Keys are held in byte order and the last of two equal keys wins.
  EXPECT_EQ(json::to_text(full->offsets), R"({"a":2,"b":3})");
}

TEST(Record, WriterLeavesOutByEachMembersRule) {
  Frame f;
  f.x = 1;
  f.y = -2;
  EXPECT_EQ(json::to_text(f), R"({"x":1,"y":-2,"label":null})");
  f.rotation_deg = 90;
  f.flip_h = true;
  f.count = 3;
  f.span = {5, 6};
  f.bytes = {1, 2};
  f.offsets = {{"z", 1}, {"a", -1}};
  f.label = "t\"x";
  const std::string text = json::to_text(f);
  EXPECT_EQ(text, R"({"x":1,"y":-2,"rotationDeg":90.0,"flipH":true,"count":3,"span":[5,6],"bytes":[1,2],)"
                  R"("offsets":{"a":-1,"z":1},"label":"t\"x"})");
  auto back = json::from_text<Frame>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, f);
}

TEST(Record, ArrayFormCanBeRefused) {
  EXPECT_TRUE(json::from_text<probe::Locked>(R"({"w":3})").has_value());
  auto r = json::from_text<probe::Locked>("[3]");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "invalid type: sequence, expected struct Locked");
}

// A member added after the array form was fixed is read from objects only: the array keeps its
// length, its too-short and surplus texts.
TEST(Record, ArrayFormCanStopBeforeLaterMembers) {
  auto object = json::from_text<probe::Grown>(R"({"w":3,"note":"n"})");
  ASSERT_TRUE(object.has_value());
  EXPECT_EQ(*object, (probe::Grown{3, "n"}));
  auto array = read_both<probe::Grown>("[3]");
  ASSERT_TRUE(array.has_value());
  EXPECT_EQ(*array, (probe::Grown{3, std::nullopt}));
  auto empty = json::from_text<probe::Grown>("[]");
  ASSERT_FALSE(empty.has_value());
  EXPECT_EQ(empty.error().message(), "invalid length 0, expected struct Grown with 1 element");
  auto surplus = json::from_value<probe::Grown>(*json::parse(R"([3,"n"])"));
  ASSERT_FALSE(surplus.has_value());
  EXPECT_EQ(surplus.error().message(), "invalid length 2, expected 1 element in sequence");
  EXPECT_EQ(json::to_text(probe::Grown{3, "n"}), R"({"w":3,"note":"n"})");
}

TEST(Record, DirectReadsReportWhereTheyStopped) {
  struct Positioned {
    std::string text;
    std::string error;
  };
  const std::vector<Positioned> cases = {
      {R"({"shape":"5"})", "invalid type: string \"5\", expected u64 at line 1 column 12"},
      {"{\n  \"name\": \"A\"\n}", "missing field `shape` at line 3 column 1"},
      {R"({"shape":1,"name":"A"} x)", "trailing characters at line 1 column 24"},
      {R"({"shape":1,"shape":2})", "duplicate field `shape` at line 1 column 19"},
  };
  for (const auto& c : cases) {
    auto r = json::from_text<SetName>(c.text);
    ASSERT_FALSE(r.has_value()) << c.text;
    EXPECT_EQ(r.error().text(), c.error);
  }
}

// In compact text the member after the last one read is compared with the text where it stands;
// whatever that comparison misses or takes, the read is the one the key, read in full, gives.
TEST(Record, KeysComparedInPlaceReadAsKeysReadInFull) {
  const std::vector<Case> cases = {
      {R"({"shape":1,"name":"A"})", ""},
      {R"({"sh\u0061pe":1,"n\u0061me":"A"})", ""},
      {R"({"shapes":1,"shape":2,"nam":3,"name":"A"})", ""},
      {R"({"name":"A","shape":1})", ""},
      {R"({"name":"A","shape":1,"name":"B"})", "duplicate field `name` at line 1 column 29"},
      {R"({"shape":1,"name":"A","shape":2})", "duplicate field `shape` at line 1 column 30"},
      {R"({"shape":1,"name":"A")", "EOF while parsing an object at line 1 column 21"},
      {R"({"shape":1,"name")", "EOF while parsing an object at line 1 column 17"},
      {R"({"shape":1,"name"})", "expected `:` at line 1 column 18"},
      {R"({"shape":1,"name":})", "expected value at line 1 column 19"},
  };
  for (const auto& c : cases) {
    json::TextSource full(c.text);
    full.full_reads_only();
    auto reference = json::read_value<SetName>(static_cast<json::Source&>(full));
    auto r = json::from_text<SetName>(c.text);
    ASSERT_EQ(r.has_value(), c.error.empty()) << c.text;
    ASSERT_EQ(reference.has_value(), c.error.empty()) << c.text;
    if (r) {
      EXPECT_EQ(*r, *reference) << c.text;
      continue;
    }
    EXPECT_EQ(r.error().text(), c.error) << c.text;
    EXPECT_EQ(full.locate(std::move(reference).error()).text(), c.error) << c.text;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
