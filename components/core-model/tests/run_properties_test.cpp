/*
 * Checks how a RunProperties record is read from JSON, written back, compared and layered. Records
 * are mostly built from JSON text through props, while the tests of reading go through read_both.
 * kFull feeds both the round trip and the layering cases, and for_each_run_field walks the field
 * table so that properties are also tried one at a time. What ties the tests together is that an
 * unset property differs from one set to false or zero: the unset one is left out on writing and
 * lets the lower layer show through.
 */
#include "core_model/run_properties.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "read_both.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::run;
using core_model::color::Color;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;

// A text that does not parse fails the running test, but the helper still returns, with an empty
// record, so comparisons after it run too and may fail as a consequence.
RunProperties props(std::string_view text) {
  auto r = json::from_text<RunProperties>(text);
  EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().text());
  return r ? *r : RunProperties{};
}

// A record with every property set, each to a value that is not its type's zero.
const std::string_view kFull =
    R"({"font":{"kind":"named","value":"Arial"},"eastAsianFont":{"kind":"theme","value":"minorEastAsian"},)"
    R"("complexScriptFont":{"kind":"named","value":"Arial"},"size":1800,"bold":true,"italic":false,"underline":"wavy",)"
    R"("strike":true,"color":{"kind":"rgb","value":"4472C4"},)"
    R"("highlight":{"kind":"theme","value":{"slot":"accent2","tint":0.5}},"verticalAlign":"subscript",)"
    R"("smallCaps":true,"allCaps":false,"doubleStrike":true,"charSpacing":-300,"scale":65535,)"
    R"("kerning":4294967295,"position":-2147483648,"outline":true,"shadow":false,"emboss":true,)"
    R"("imprint":false,"hidden":true,"rtl":true})";

TEST(RunPropertiesJson, EmptyRecord) {
  // Null and a missing key both mean unset.
  for (std::string_view text : {"{}", R"({"bold":null,"color":null})"}) {
    auto r = read_both<RunProperties>(text);
    ASSERT_TRUE(r) << text;
    EXPECT_TRUE(r->is_empty());
    EXPECT_EQ(*r, RunProperties{});
    EXPECT_EQ(json::to_text(*r), "{}");
  }
}

TEST(RunPropertiesJson, EveryFieldRoundTripsInDeclarationOrder) {
  const RunProperties full = props(kFull);
  // Compares text, so key order and number forms count too: kFull has to list its keys in the
  // order the writer uses.
  EXPECT_EQ(json::to_text(full), kFull);
  EXPECT_EQ(read_both<RunProperties>(kFull), full);

  // Each property alone: written as exactly its own key, not empty, differs from the empty record.
  std::set<std::string_view> keys;
  for_each_run_field([&](const auto& field) {
    RunProperties one;
    // Copies one property through the table's member pointer, so a field added to the table is
    // covered without a new line here. kFull must set it as well, or the copy stays unset and the
    // is_empty check fails.
    one.*field.ptr = full.*field.ptr;
    EXPECT_FALSE(one.is_empty()) << field.key;
    EXPECT_NE(one, RunProperties{}) << field.key;
    const std::string text = json::to_text(one);
    EXPECT_TRUE(text.starts_with("{\"" + std::string(field.key) + "\":")) << text;
    EXPECT_EQ(read_both<RunProperties>(text), one) << text;
    RunProperties over_empty;
    over_empty.apply(one);
    EXPECT_EQ(over_empty, one) << field.key;
    keys.insert(field.key);
  });
  // The set drops duplicates, so two table entries sharing a key would make it smaller than the
  // field count.
  EXPECT_EQ(keys.size(), run_field_count);
}

TEST(RunPropertiesJson, WritesSetFieldsInTableOrder) {
  EXPECT_EQ(json::to_text(props(R"({"rtl":true,"font":{"kind":"named","value":"Arial"},"size":1200})")),
            R"({"font":{"kind":"named","value":"Arial"},"size":1200,"rtl":true})");
  // False and zero are set values and must be written, not treated as absent.
  EXPECT_EQ(json::to_text(props(R"({"bold":false,"charSpacing":0})")), R"({"bold":false,"charSpacing":0})");
}

TEST(RunPropertiesJson, ReadsWithinRanges) {
  // The key lang is not a property here; it must be passed over without failing the read.
  EXPECT_EQ(read_both<RunProperties>(R"({"size":1200,"lang":"de-DE"})")->size, 1200u);
  EXPECT_EQ(read_both<RunProperties>(R"({"charSpacing":-300})")->char_spacing, -300);
  EXPECT_EQ(read_both<RunProperties>(R"({"scale":0,"kerning":0})")->scale, 0);
}

// The i32 cases sit one step outside the range: 2147483648 is one above the largest value,
// -2147483649 one below the smallest. Messages are compared whole, so a change of wording breaks
// these cases.
TEST(RunPropertiesJson, Refuses) {
  struct Case {
    std::string_view text;
    std::string_view message;
  } cases[] = {
      {R"({"size":1200,"size":1400})", "duplicate field `size`"},
      {R"({"size":12.5})", "invalid type: floating point `12.5`, expected u32"},
      {R"({"size":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"scale":70000})", "invalid value: integer `70000`, expected u16"},
      {R"({"kerning":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"charSpacing":2147483648})", "invalid value: integer `2147483648`, expected i32"},
      {R"({"position":-2147483649})", "invalid value: integer `-2147483649`, expected i32"},
      {R"({"underline":"thick"})",
       "unknown variant `thick`, expected one of `none`, `single`, `double`, `dotted`, `dashed`, `wavy`, `words`"},
      {R"({"verticalAlign":"raised"})",
       "unknown variant `raised`, expected one of `baseline`, `superscript`, `subscript`"},
      {R"({"bold":"true"})", R"(invalid type: string "true", expected a boolean)"},
      {R"({"color":{"kind":"rgb","value":"12G"}})", R"(invalid character in hex color "12G")"},
  };
  for (const auto& c : cases) {
    auto r = read_both<RunProperties>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
}

// The last case traces the rule with zeros: size 0 replaces 1800, hidden stays true because the
// upper record does not name it, and rtl is added as false.
TEST(RunPropertiesLayering, ApplyOverlaysSetFields) {
  struct Case {
    std::string_view base, over, expected;
  } cases[] = {
      {R"({"bold":true,"italic":true})", R"({"bold":false})", R"({"bold":false,"italic":true})"},
      {R"({"underline":"double"})", R"({"underline":"none"})", R"({"underline":"none"})"},
      {R"({"verticalAlign":"superscript"})", R"({"verticalAlign":"baseline"})", R"({"verticalAlign":"baseline"})"},
      {R"({"font":{"kind":"named","value":"Arial"},"size":2400})", R"({"font":{"kind":"theme","value":"majorLatin"}})",
       R"({"font":{"kind":"theme","value":"majorLatin"},"size":2400})"},
      {R"({"color":{"kind":"theme","value":{"slot":"accent1","tint":0.4}}})",
       R"({"color":{"kind":"theme","value":{"slot":"accent1","tint":-0.25}}})",
       R"({"color":{"kind":"theme","value":{"slot":"accent1","tint":-0.25}}})"},
      {kFull, "{}", kFull},
      {"{}", kFull, kFull},
      {R"({"size":1800,"hidden":true})", R"({"size":0,"rtl":false})", R"({"size":0,"hidden":true,"rtl":false})"},
  };
  for (const auto& c : cases) {
    RunProperties base = props(c.base);
    const RunProperties over = props(c.over);
    // Has to come before apply, which changes base in place; the two results are then compared.
    const RunProperties merged = base.merged_with(over);
    EXPECT_EQ(json::to_text(merged), c.expected) << c.base << " <- " << c.over;
    EXPECT_EQ(base, props(c.base)) << "merged_with changed its receiver";
    base.apply(over);
    EXPECT_EQ(base, merged);
    EXPECT_EQ(over, props(c.over)) << "apply changed its argument";
  }
}

TEST(RunPropertiesLayering, StacksFromLeastToMostSpecific) {
  const RunProperties master = props(R"({"font":{"kind":"theme","value":"minorLatin"},"size":1800,"bold":false})");
  const RunProperties layout = props(R"({"size":2400,"color":{"kind":"auto"}})");
  const RunProperties run = props(R"({"bold":true})");
  EXPECT_EQ(json::to_text(master.merged_with(layout).merged_with(run)),
            R"({"font":{"kind":"theme","value":"minorLatin"},"size":2400,"bold":true,"color":{"kind":"auto"}})");
}

TEST(RunPropertiesEquality, ComparesColoursByCaseAndTint) {
  const RunProperties a = props(R"({"color":{"kind":"theme","value":{"slot":"accent1","tint":0}}})");
  EXPECT_NE(a, props(R"({"color":{"kind":"theme","value":{"slot":"accent1","tint":0.1}}})"));
  EXPECT_NE(a, props(R"({"color":{"kind":"rgb","value":"4472C4"}})"));
  // Built in code to give the tint a negative zero, which compares equal to zero as a
  // floating-point number although its bits differ.
  RunProperties minus_zero;
  minus_zero.color = Color(ThemeColor{ThemeColorSlot::Accent1, -0.0});
  EXPECT_EQ(a, minus_zero);
  EXPECT_NE(props(R"({"font":{"kind":"named","value":"Arial"}})"),
            props(R"({"font":{"kind":"named","value":"arial"}})"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
