/*
 * Checks how types that hold one of several alternatives read from JSON and write to it, with the
 * tag as a bare name, beside its value, among the members, as the single key of an object, or
 * absent. The tables go to expect_reads, which takes a case both straight from text and through
 * held content unless the case lists its own paths. A case that gives a value is compared but not
 * written, so the to_text checks after the tables cover the writing. For the form with its tag
 * among the members, read_fill also compares a plain read with one that captures the members
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_testing/read_cases.hpp"
#include "probe_types.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using probe::Anchor;
using probe::Auto;
using probe::CellValue;
using probe::Color;
using probe::Custom;
using probe::Fill;
using probe::Geometry;
using probe::Gradient;
using probe::Outline;
using probe::Solid;
using probe::Theme;

using json_testing::expect_reads;
using json_testing::Path;

// Short names for the fourth place of a case, its paths. Where the two paths differ, the same text
// stands twice, once for each path with its own outcome.
constexpr auto kDirect = Path::Direct;
constexpr auto kBuffered = Path::Buffered;

TEST(UnitChoice, NamesAndOneKeyObjects) {
  // The third place is the error message, which expect_read does not look at when a value is
  // given. Order matters in these positional cases: text, value, error, paths.
  expect_reads<Anchor>({
      {R"("ctr")", Anchor::Middle, ""},
      {R"({"b":null})", Anchor::Bottom, ""},
      {.text = R"({"b":null})", .written = R"("b")"},
      {R"({"b":{}})", Anchor::Bottom, "", {kBuffered}},
      {R"({"b":{}})", std::nullopt, "invalid type: map, expected unit variant", {kDirect}},
      {R"({"b":1})", std::nullopt, "invalid type: integer `1`, expected unit variant"},
      {R"("Ctr")", std::nullopt, "unknown variant `Ctr`, expected one of `t`, `ctr`, `b`"},
      {R"({"x":null})", std::nullopt, "unknown variant `x`, expected one of `t`, `ctr`, `b`"},
      {R"({})", std::nullopt, "invalid value: map, expected map with a single key"},
      {R"({"t":null,"b":null})", std::nullopt, "invalid value: map, expected map with a single key"},
      {R"(1)", std::nullopt, "expected value", {kDirect}},
      {R"(1)", std::nullopt, "invalid type: integer `1`, expected string or map", {kBuffered}},
  });
  EXPECT_EQ(json::to_text(Anchor::Bottom), R"("b")");
}

// The object form may leave out `value` for the alternative without content, while `rgb` without
// it is a missing field. The array form needs both elements even for `auto`, so `["auto"]` fails
// with length 1. Held content also takes the alternative's index as the tag: 1 gives `rgb`, and 3
// is out of range for three alternatives. Straight from text an integer tag is refused.
TEST(AdjacentChoice, KindAndValueInEitherOrder) {
  const Color rgb{std::string("4472C4")};
  // The slot comes first and the tint second, which is also the order of the array form
  // `["accent1",40]`.
  const Color theme{Theme{"accent1", 40}};
  expect_reads<Color>({
      {R"({"kind":"auto"})", Color{Auto{}}, ""},
      {R"({"kind":"auto","value":null})", Color{Auto{}}, ""},
      {R"({"kind":"rgb","value":"4472C4"})", rgb, ""},
      {R"({"value":"4472C4","extra":1,"kind":"rgb"})", rgb, ""},
      {R"({"value":{"tint":40,"slot":"accent1"},"kind":"theme"})", theme, ""},
      {R"(["theme",["accent1",40]])", theme, ""},
      {R"(["auto",null])", Color{Auto{}}, ""},
      {R"(["auto"])", std::nullopt, "invalid length 1, expected adjacently tagged enum Color"},
      {R"([])", std::nullopt, "invalid length 0, expected adjacently tagged enum Color"},
      {R"(["rgb","4472C4",1])", std::nullopt, "invalid length 3, expected 2 elements in sequence", {kBuffered}},
      {R"(["rgb","4472C4",1])", std::nullopt, "trailing characters", {kDirect}},
      {R"([1,"4472C4"])", rgb, "", {kBuffered}},
      {R"([1,"4472C4"])", std::nullopt, "invalid type: integer `1`, expected variant identifier", {kDirect}},
      {R"([3,"x"])", std::nullopt, "invalid value: integer `3`, expected variant index 0 <= i < 3", {kBuffered}},
      {R"({"kind":1,"value":"4472C4"})",
       std::nullopt,
       "invalid type: integer `1`, expected string or map",
       {kBuffered}},
      {R"({"kind":1,"value":"4472C4"})",
       std::nullopt,
       "invalid type: integer `1`, expected variant identifier",
       {kDirect}},
      {R"({"kind":{"auto":null}})", Color{Auto{}}, ""},
      {R"({"kind":{"auto":{}}})", Color{Auto{}}, "", {kBuffered}},
      {R"({"kind":{"auto":{}}})", std::nullopt, "invalid type: map, expected unit variant", {kDirect}},
      {R"({"kind":{"auto":null,"x":1}})", std::nullopt, "invalid value: map, expected map with a single key"},
      {R"({"kind":"auto","value":{}})", std::nullopt, "invalid type: map, expected unit variant Color::Auto"},
      {R"({"value":1,"kind":"auto"})", std::nullopt, "invalid type: integer `1`, expected unit variant Color::Auto"},
      {R"({"kind":"rgb"})", std::nullopt, "missing field `value`"},
      {R"({"value":"x"})", std::nullopt, "missing field `kind`"},
      {R"({"kind":"rgb","kind":"auto"})", std::nullopt, "duplicate field `kind`"},
      {R"({"kind":"hsl","value":1})", std::nullopt, "unknown variant `hsl`, expected one of `auto`, `rgb`, `theme`"},
      {R"({"kind":"rgb","value":5})", std::nullopt, "invalid type: integer `5`, expected a string"},
      {R"({"value":{"slot":1},"kind":"theme"})", std::nullopt, "invalid type: integer `1`, expected a string"},
      {R"("rgb")", std::nullopt, "invalid type: string \"rgb\", expected adjacently tagged enum Color"},
  });
  EXPECT_EQ(json::to_text(Color{Auto{}}), R"({"kind":"auto"})");
  // Writing keeps a fixed order, kind before value and slot before tint, though the table reads
  // the same value with both pairs turned round.
  EXPECT_EQ(json::to_text(theme), R"({"kind":"theme","value":{"slot":"accent1","tint":40}})");
}

// In the array form the tag is the first element and lengths count only what follows it:
// `["gradient"]` has length 0 and `["solid","a","b"]` length 2. Extra content is treated
// differently by the two forms: `none` skips unknown members of an object but refuses an extra
// element in an array.
TEST(InternalChoice, TagAmongTheMembers) {
  const Fill solid{Solid{"FF0000"}};
  const Fill gradient{Gradient{90.0, {"a", "b"}}};
  expect_reads<Fill>({
      {R"({"type":"none","ignored":[1]})", Fill{Auto{}}, ""},
      {R"({"color":"FF0000","type":"solid"})", solid, ""},
      {R"(["solid","FF0000"])", solid, ""},
      {R"(["gradient",90,["a","b"]])", gradient, ""},
      {R"({"type":1,"color":"FF0000"})", solid, "", {kBuffered}},
      {R"({"type":1,"color":"FF0000"})",
       std::nullopt,
       "invalid type: integer `1`, expected variant identifier",
       {kDirect}},
      {R"({"type":3})", std::nullopt, "invalid value: integer `3`, expected variant index 0 <= i < 3", {kBuffered}},
      {R"({"type":-1})", std::nullopt, "invalid type: integer `-1`, expected variant identifier"},
      {R"({"color":"FF0000"})", std::nullopt, "missing field `type`"},
      {R"([])", std::nullopt, "missing field `type`"},
      {R"({"type":"solid","type":"solid"})", std::nullopt, "duplicate field `type`"},
      {R"({"type":"Solid"})", std::nullopt, "unknown variant `Solid`, expected one of `none`, `solid`, `gradient`"},
      {R"({"type":"solid"})", std::nullopt, "missing field `color`"},
      {R"(["gradient"])", std::nullopt, "invalid length 0, expected struct variant Fill::Gradient with 2 elements"},
      {R"(["solid","a","b"])", std::nullopt, "invalid length 2, expected 1 element in sequence"},
      {R"(["none",1])", std::nullopt, "invalid length 1, expected 0 elements in sequence"},
      {R"(["none"])", Fill{Auto{}}, ""},
      {R"("solid")", std::nullopt, "invalid type: string \"solid\", expected internally tagged enum Fill"},
      {R"(null)", std::nullopt, "invalid type: null, expected internally tagged enum Fill"},
  });
  EXPECT_EQ(json::to_text(solid), R"({"type":"solid","color":"FF0000"})");
  EXPECT_EQ(json::to_text(Fill{Auto{}}), R"({"type":"none"})");
  // The angle is a double, so it is written as `90.0` even where the text read had `90`.
  EXPECT_EQ(json::to_text(gradient), R"({"type":"gradient","angle":90.0,"stops":["a","b"]})");
}

// As from_text or from_value, optionally capturing every tagged choice first (the reference).
json::Result<Fill> read_fill(std::string_view text, bool direct, bool capture) {
  if (direct) {
    json::TextSource src(text);
    if (capture) src.capture_choices();
    auto v = json::read_value<Fill>(src);
    // The position is added here, so the error's text can be compared with its line and column.
    if (!v) return std::unexpected(src.locate(std::move(v).error()));
    // Reached only once a value was read, so an error inside the value is reported ahead of one
    // from the end of the text.
    TRY(src.finish());
    return v;
  }
  // Text that does not parse returns here, before `capture` plays a part. For such texts the two
  // held reads agree whatever the choice reader does, and only the direct reads tell them apart.
  const auto held = TRY(json::parse(text));
  json::ValueSource src(held);
  if (capture) src.capture_choices();
  return json::read_value<Fill>(src);
}

// With its tag first an object is read in one pass. Whatever goes wrong after the tag reads as it
// does when the members are captured first: a member's error at the end of the object, and a
// syntax error or a repeated tag further on ahead of it.
TEST(InternalChoice, TagFirstReadsAsWithCapturedMembers) {
  struct Case {
    std::string text;
    std::string error;  // direct; empty: reads
  };
  // The columns show which error wins and where. In `{"type":"solid","color":5}` the 5 stands at
  // column 25, but its error is reported at the closing brace, 26. With `"x":[1,]` after it, the
  // trailing comma at 34 is reported instead. A repeated `type` is reported just after the key, at
  // 35, whereas a repeated `color` waits for the end of the object, at 40.
  const std::vector<Case> cases = {
      {R"({"type":"solid","color":"FF0000","x":[{}]})", ""},
      {R"({"type":"none","color":5,"x":{"type":"solid"}})", ""},
      {R"({"type":1,"color":"FF0000"})", "invalid type: integer `1`, expected variant identifier at line 1 column 9"},
      {R"({"type":"solid","color":5})", "invalid type: integer `5`, expected a string at line 1 column 26"},
      {R"({"type":"solid","color":5,"x":[1,]})", "trailing comma at line 1 column 34"},
      {R"({"type":"solid","color":5,"type":"none"})", "duplicate field `type` at line 1 column 33"},
      {R"({"type":"none","type":"none"})", "duplicate field `type` at line 1 column 22"},
      {R"({"type":"solid","color":"a","type":"solid"})", "duplicate field `type` at line 1 column 35"},
      {R"({"type":"solid","color":"a","color":"b"})", "duplicate field `color` at line 1 column 40"},
      {R"({"type":"gradient","stops":["a",{}]})", "invalid type: map, expected a string at line 1 column 36"},
      {R"({"type":"gradient","stops":[]})", "missing field `angle` at line 1 column 30"},
      {"{\"type\":\"solid\",\n\"color\":\"a\"", "EOF while parsing an object at line 2 column 11"},
      {R"({"type":"gradient","angle":1,"stops":["a"],"x":[[[[]]]]})", ""},
  };
  for (const auto& c : cases) {
    const auto direct = read_fill(c.text, true, false);
    EXPECT_EQ(direct ? "" : direct.error().text(), c.error) << c.text;
    for (bool d : {true, false}) {
      // The uncaptured direct read is already at hand and is reused; the held one is made here.
      const auto one_pass = d ? direct : read_fill(c.text, d, false);
      const auto captured = read_fill(c.text, d, true);
      // An assertion that ends the test, because the lines below take the value or the error of
      // both results on the strength of this one check.
      ASSERT_EQ(one_pass.has_value(), captured.has_value()) << c.text;
      if (one_pass) {
        EXPECT_TRUE(*one_pass == *captured) << c.text;
      } else {
        EXPECT_EQ(one_pass.error().text(), captured.error().text()) << c.text;
      }
    }
  }
  // The depth limit counts the members read in one pass as it counts captured ones.
  const std::string deep = R"({"type":"none","x":[[[[1]]]]})";
  // The object and the four arrays inside it make five levels, so a limit of 4 must fail and 5
  // must read. `x` is no member of `none`, which shows that skipped content counts too.
  for (std::size_t depth : {4u, 5u}) {
    // Each read gets a source of its own with the same limit, and only the second captures.
    json::TextSource one(deep, depth), captured(deep, depth);
    captured.capture_choices();
    const auto a = json::read_value<Fill>(one), b = json::read_value<Fill>(captured);
    ASSERT_EQ(a.has_value(), b.has_value()) << depth;
    EXPECT_EQ(a.has_value(), depth == 5) << depth;
    if (!a) {
      EXPECT_EQ(a.error().text(), b.error().text());
    }
  }
}

// An alternative without content reads from its bare name or from an object with null under that
// name. The others need the object, and a second key is refused even when both names are known.
TEST(ExternalChoice, NameOrOneKeyObject) {
  expect_reads<Geometry>({
      {R"("rect")", Geometry{Auto{}}, ""},
      {R"({"rect":null})", Geometry{Auto{}}, ""},
      {R"({"custom":{"points":[1,2]}})", Geometry{Custom{{1, 2}}}, ""},
      {R"({"named":"cloud"})", Geometry{std::string("cloud")}, ""},
      {R"({"custom":{"points":[1,2]},"rect":null})", std::nullopt,
       "invalid value: map, expected map with a single key"},
      {R"({"oval":null})", std::nullopt, "unknown variant `oval`, expected one of `rect`, `custom`, `named`"},
      {R"([])", std::nullopt, "invalid type: sequence, expected string or map", {kBuffered}},
  });
  EXPECT_EQ(json::to_text(Geometry{Custom{{3}}}), R"({"custom":{"points":[3]}})");
  EXPECT_EQ(json::to_text(Geometry{Auto{}}), R"("rect")");
}

// The enum's names stand on the same level as the other alternatives, so `"ctr"` reads with no
// wrapping key and the list of expected names starts with the enum's. A bare `"custom"` is a known
// name that lacks its content, so its error differs from the unknown `"top"`.
TEST(ExternalChoice, EnumNamesAheadOfTheOtherVariants) {
  expect_reads<Outline>({
      {R"("ctr")", Outline{Anchor::Middle}, ""},
      {R"({"b":null})", Outline{Anchor::Bottom}, ""},
      {R"({"custom":{"points":[4]}})", Outline{Custom{{4}}}, ""},
      {R"({"named":"x"})", Outline{std::string("x")}, ""},
      {R"({"t":5})", std::nullopt, "invalid type: integer `5`, expected unit variant"},
      {R"("custom")", std::nullopt, "invalid type: unit value, expected struct variant"},
      {R"("named")", std::nullopt, "invalid type: unit value, expected newtype variant"},
      {R"("top")", std::nullopt, "unknown variant `top`, expected one of `t`, `ctr`, `b`, `custom`, `named`"},
      {R"({"top":null})", std::nullopt, "unknown variant `top`, expected one of `t`, `ctr`, `b`, `custom`, `named`"},
  });
  EXPECT_EQ(json::to_text(Outline{Anchor::Bottom}), R"("b")");
  EXPECT_EQ(json::to_text(Outline{Custom{{3}}}), R"({"custom":{"points":[3]}})");
  EXPECT_EQ(json::to_text(Outline{std::string("y")}), R"({"named":"y"})");
}

// No tag is read or written, so the kind of the JSON value alone decides. An integer such as 7
// reads as the double 7.0. When nothing fits, as with `true`, the message names the whole type and
// not the failure of a single alternative.
TEST(UntaggedChoice, FirstAlternativeThatReads) {
  expect_reads<CellValue>({
      {"2.5", CellValue{2.5}, ""},
      {"7", CellValue{7.0}, ""},
      {R"("x")", CellValue{std::string("x")}, ""},
      {"null", CellValue{Auto{}}, ""},
      {"true", std::nullopt, "data did not match any variant of untagged enum CellValue"},
  });
  // The number keeps its fraction, `1.0`, and the empty alternative is written as null, so each
  // element stays in its place in the array.
  EXPECT_EQ(json::to_text(std::vector<CellValue>{CellValue{1.0}, CellValue{std::string("a")}, CellValue{Auto{}}}),
            R"([1.0,"a",null])");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
