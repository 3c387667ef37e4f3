/*
 * Exercises attribute and child tables in both directions: one table such as kBox reads parsed XML
 * into a plain struct and writes that struct back. read_box turns a notation string into a tree,
 * applies kBox over a starting value and records complaints as text, while written flattens the
 * produced pairs into one string, so tests compare whole values and whole strings. The round trip
 * in the writing test feeds the output of written back through read_box, so the two text forms
 * have to stay compatible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/map.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using xml_testing::cxml;
namespace map = xml::map;

enum class Side : std::uint8_t { Left, Right, Top };

// "left" is an alias: it reads as Side::Left, but writing searches only the first list and so
// gives "l".
constexpr auto kSides =
    map::names<Side>({{Side::Left, "l"}, {Side::Right, "r"}, {Side::Top, "t"}}, {{Side::Left, "left"}});

TEST(XmlMap, NamesReadEveryNameAndWriteTheFirst) {
  struct Case {
    std::string_view text;
    std::optional<Side> read;
  };
  const Case cases[] = {{"l", Side::Left},   {"left", Side::Left}, {"r", Side::Right},  {"t", Side::Top},
                        {"L", std::nullopt}, {"", std::nullopt},   {" l", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(kSides.read(c.text), c.read) << c.text;
  EXPECT_EQ(kSides.write(Side::Left), "l");
  EXPECT_EQ(kSides.write(Side::Top), "t");
}

TEST(XmlMap, SimpleTypesWriteWhatTheyRead) {
  // The second text is the one canonical form: " 7 " loses its spaces and "2.5" is rounded to 3
  // before it is written.
  const std::pair<std::string_view, std::string_view> i64[] = {
      {"0", "0"}, {"-42", "-42"}, {" 7 ", "7"}, {"2.5", "3"}, {"9223372036854775807", "9223372036854775807"}};
  for (auto [text, written] : i64) {
    auto v = map::i64.read(text);
    ASSERT_TRUE(v) << text;
    EXPECT_EQ(map::i64.write(*v), written) << text;
  }
  EXPECT_EQ(map::i64.read("x"), std::nullopt);
  EXPECT_EQ(map::u32.read("-1"), std::nullopt);
  EXPECT_EQ(map::u32.write(4294967295u), "4294967295");
  const std::pair<std::string_view, std::optional<bool>> bools[] = {
      {"1", true}, {"true", true}, {"on", true}, {"0", false}, {"off", false}, {"yes", std::nullopt}};
  for (auto [text, value] : bools) EXPECT_EQ(map::bool01.read(text), value) << text;
  EXPECT_EQ(map::bool01.write(true), "1");
  EXPECT_EQ(map::bool01.write(false), "0");
}

struct Margins {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool operator==(const Margins&) const = default;
};

struct Box {
  Side side = Side::Left;
  // An empty count leaves the attribute out by itself, which is why its row can use map::never.
  std::optional<std::uint32_t> count;
  Margins margins;
  bool wide = false;
  std::int64_t gap = 0;
  bool operator==(const Box&) const = default;
};

// The tests see these as numbers, since read_box prints the enumerator's value: BadSide gives "0:"
// and BadCount "1:". Reordering them changes the expected strings.
enum class Complaint : std::uint8_t { BadSide, BadCount };

// Row order is the order of the written attributes, so the expected strings below depend on it.
// The "l" and "r" rows reach through Box::margins, and they, "wide" and "gap" name no complaint,
// so a bad text there is dropped silently. "gap" depends on a second member: it is written only
// when wide is set and gap is not zero.
constexpr auto kBox = map::attributes<Box>(
    map::attr("side", &Box::side, kSides, map::omit_if_equal(Side::Left), Complaint::BadSide),
    map::attr("n", &Box::count, map::u32, map::never, Complaint::BadCount),
    map::attr("l", &Box::margins, &Margins::left, map::i64), map::attr("r", &Box::margins, &Margins::right, map::i64),
    map::fixed("v", "1"), map::attr("wide", &Box::wide, map::bool01, map::omit_if_equal(false)),
    map::attr("gap", &Box::gap, map::i64, map::write_when<Box>([](const Box& b) { return b.wide && b.gap != 0; })));

struct Read {
  Box box;
  std::vector<std::string> complaints;
};

Read read_box(std::string_view notation, Box start = {}) {
  auto el = xml::parse(cxml(notation), "/t.xml");
  EXPECT_TRUE(el) << notation;
  Read out{start, {}};
  // Called only for rows that carry a Complaint; the row's own value arrives as c, next to the
  // attribute name and the text that could not be read.
  map::read_attributes(*el, out.box, kBox, [&](Complaint c, std::string_view name, std::string_view text) {
    out.complaints.push_back(std::to_string(static_cast<int>(c)) + ":" + std::string(name) + "=" + std::string(text));
  });
  return out;
}

std::string written(const Box& box) {
  map::Attrs attrs;
  map::write_attributes(attrs, box, kBox);
  std::string out;
  // Each pair gets a leading space, so a non-empty result starts with one; the round trip below
  // strips it with substr(1).
  for (const auto& [name, text] : attrs) out += " " + name + "=" + text;
  return out;
}

TEST(XmlMap, AttributesAreReadIntoTheirMembers) {
  // v=9 has no effect, because a fixed row is skipped on reading whatever its text.
  EXPECT_EQ(read_box("x{side=r,n=3,l=-5,r=7,v=9,wide=1,gap=2}").box, (Box{Side::Right, 3u, {-5, 7}, true, 2}));
  // Absent attributes leave their members as they were; "v" is written only.
  const Box start{Side::Top, 1u, {1, 2}, true, 4};
  EXPECT_EQ(read_box("x{v=0}", start).box, start);
  EXPECT_EQ(read_box("x{l=9}", start).box, (Box{Side::Top, 1u, {9, 2}, true, 4}));
}

TEST(XmlMap, AnUnreadableTextKeepsTheMemberAndIsReportedWhereTheRowSaysSo) {
  const Box start{Side::Top, 1u, {1, 2}, false, 0};
  auto read = read_box("x{side=middle,n=-2,l=wide,wide=maybe}", start);
  EXPECT_EQ(read.box, start);
  // Four texts are unreadable but only two are reported: "l" and "wide" have silent rows. The
  // order is that of the table.
  EXPECT_EQ(read.complaints, (std::vector<std::string>{"0:side=middle", "1:n=-2"}));
}

TEST(XmlMap, WritingFollowsTheTableAndLeavesOutWhatItSays) {
  struct Case {
    Box box;
    std::string_view expected;
  };
  // In the second case gap is 9 but wide is false, so gap is left out; in the third wide is set
  // but gap is 0, with the same result. "l" and "r" have no omit rule and appear even when zero.
  const Case cases[] = {
      {Box{}, " l=0 r=0 v=1"},
      {Box{Side::Top, 4u, {-1, 2}, false, 9}, " side=t n=4 l=-1 r=2 v=1"},
      {Box{Side::Left, std::nullopt, {0, 0}, true, 0}, " l=0 r=0 v=1 wide=1"},
      {Box{Side::Left, std::nullopt, {0, 0}, true, 3}, " l=0 r=0 v=1 wide=1 gap=3"},
  };
  for (const auto& c : cases) EXPECT_EQ(written(c.box), c.expected);
  // What is written reads back as the same value, members left out holding their defaults.
  for (const auto& c : cases) {
    // Skips a box whose gap is set without wide: the gap of 9 is not written, so it would read
    // back as 0 and the values would differ.
    if (!(c.box.wide || c.box.gap == 0)) continue;
    // Turns the written form into notation: " l=0 r=0 v=1" becomes "x{l=0,r=0,v=1}".
    std::string notation = "x{" + written(c.box).substr(1) + "}";
    std::ranges::replace(notation, ' ', ',');
    EXPECT_EQ(read_box(notation).box, c.box);
  }
}

// The tree keeps local names only, so a prefixed row reads its attribute under any prefix and
// writes it under its own.
TEST(XmlMap, APrefixedRowReadsTheLocalNameAndWritesItsOwn) {
  struct Mark {
    std::optional<std::uint32_t> n;
  };
  constexpr auto kMark = map::attributes<Mark>(map::attr("p14:n", &Mark::n, map::u32));
  for (std::string_view notation : {"x{p14:n=5}", "x{q:n=5}", "x{n=5}"}) {
    auto el = xml::parse(cxml(notation), "/t.xml");
    ASSERT_TRUE(el) << notation;
    Mark mark;
    map::read_attributes(*el, mark, kMark);
    EXPECT_EQ(mark.n, 5u) << notation;
    map::Attrs attrs;
    map::write_attributes(attrs, mark, kMark);
    EXPECT_EQ(attrs, (map::Attrs{{"p14:n", "5"}})) << notation;
  }
}

// A value with two kinds of child, one only read.
struct Shade {
  std::optional<std::string> fill;
  int marks = 0;
  bool operator==(const Shade&) const = default;
};

using ShadeChild = map::Child<Shade, std::vector<std::string>>;
// The "mark" row has no has or write function, so marks are counted on reading and passed over on
// writing. In the "fill" row, write may dereference s.fill because it runs only after has returned
// true.
constexpr std::array<ShadeChild, 2> kShadeChildren{{
    {"mark", "a:mark", [](const xml::El&, Shade& s, std::vector<std::string>&) { ++s.marks; }},
    {"fill", "a:fill",
     [](const xml::El& el, Shade& s, std::vector<std::string>&) { s.fill = std::string(el.attr("c").value_or("")); },
     [](const Shade& s) { return s.fill.has_value(); },
     [](xml::XmlOut& out, std::string_view qname, const Shade& s) { out.empty(qname, {{"c", *s.fill}}); }},
}};
constexpr auto kShadeAttributes = map::attributes<Shade>();

TEST(XmlMap, ChildrenAreReadByNameAndWrittenInRowOrder) {
  auto el = xml::parse(cxml("a:shade/(a:fill{c=red},a:other,a:mark,a:mark)"), "/t.xml");
  ASSERT_TRUE(el);
  Shade shade;
  std::vector<std::string> others;
  map::read_children(*el, shade, kShadeChildren, others,
                     [](const xml::El& child, Shade&, std::vector<std::string>& seen) { seen.push_back(child.name); });
  // Both a:mark elements run the same row, giving 2, and a:other matches no row, so it goes to the
  // fallback.
  EXPECT_EQ(shade, (Shade{"red", 2}));
  EXPECT_EQ(others, (std::vector<std::string>{"other"}));

  auto out = xml::XmlOut::create();
  // The two marks do not come back out. The default Shade has no child to write, so it becomes an
  // empty-element tag.
  map::write_element(out, "a:shade", shade, kShadeAttributes, kShadeChildren);
  map::write_element(out, "a:shade", Shade{}, kShadeAttributes, kShadeChildren);
  EXPECT_EQ(std::move(out).finish().substr(xml::kDeclaration.size()),
            "<a:shade><a:fill c=\"red\"/></a:shade><a:shade/>");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
