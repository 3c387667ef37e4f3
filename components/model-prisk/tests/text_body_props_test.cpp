/*
 * Checks the properties of a text body: reading them from JSON, writing them back and validating
 * them. Reading fills in defaults and refuses only what has the wrong form or does not fit its
 * type. Limits on the values are left to validate, which callers run separately, so a body that
 * reads without error may still be invalid.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/text/body_props.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::text::Anchor;
using model_prisk::text::Autofit;
using model_prisk::text::BodyProps;
using model_prisk::text::Insets;
using model_prisk::text::TextDirection;
using prisk_test::expect_reads;
using prisk_test::rewritten;

// Anchor, wrap, insets and autofit are written even at their defaults; the remaining keys appear
// only when they differ.
constexpr const char* kDefaultJson =
    R"({"anchor":"top","wrap":true,"insets":{"left":91440,"top":45720,"right":91440,"bottom":45720},"autofit":"none"})";

// Starts from the defaults and lets the callable change them in place, so a case names just the
// fields it is about. The callable must take its argument by reference, or its changes are lost.
BodyProps with(auto change) {
  BodyProps p;
  change(p);
  return p;
}

TEST(BodyPropsJson, MissingKeysTakeTheirDefaults) {
  const BodyProps unwrapped = with([](BodyProps& p) { p.wrap = false; });
  // Several of these values, such as 0 columns and a spacing of -1, would fail validation, yet
  // they must survive reading unchanged.
  const BodyProps full = with([](BodyProps& p) {
    p.anchor = Anchor::Bottom;
    p.insets = {0, -1, 2, 3};
    p.autofit = Autofit::Shrink;
    p.vert = TextDirection::Stacked;
    p.columns = 0;
    p.column_spacing = -1;
    p.font_scale = 4294967295u;
    p.line_reduction = 20000;
  });
  // Defaults apply to whole keys, not inside insets: an insets object without bottom is refused.
  // Names are exact, so "center" and "ctr" fail where "middle" is the accepted anchor. 4294967295
  // is the largest unsigned 32-bit value, and one more must fail, not wrap to 0.
  expect_reads<BodyProps>({
      {"{}", BodyProps{}},
      {R"({"wrap":false})", unwrapped},
      {R"({"wrap":false,"shadow":true,"insets":{"left":91440,"top":45720,"right":91440,"bottom":45720,"x":1}})",
       unwrapped},
      {R"({"anchor":"bottom","insets":{"bottom":3,"right":2,"top":-1,"left":0},"autofit":"shrink","vert":"stacked",)"
       R"("columns":0,"columnSpacing":-1,"fontScale":4294967295,"lineReduction":20000})",
       full},
      {R"({"insets":{"left":1,"top":2,"right":3}})", std::nullopt},
      {R"({"anchor":"center"})", std::nullopt},
      {R"({"anchor":"ctr"})", std::nullopt},
      {R"({"vert":"vert"})", std::nullopt},
      {R"({"autofit":"None"})", std::nullopt},
      {R"({"columns":-1})", std::nullopt},
      {R"({"fontScale":4294967296})", std::nullopt},
      {R"({"columnSpacing":1.5})", std::nullopt},
      {R"({"wrap":"yes"})", std::nullopt},
      {R"({"wrap":true,"wrap":true})", std::nullopt},
  });
}

TEST(BodyPropsJson, WritesTheFourMainKeysAndWhatDiffers) {
  EXPECT_EQ(json::to_text(BodyProps{}), kDefaultJson);
  EXPECT_EQ(rewritten<BodyProps>("{}"), kDefaultJson);
  // Optional keys given with their default value vanish on rewriting, as the first case shows. The
  // insert at size() - 1 puts the extra key just before the closing brace of the default text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"columns":1,"fontScale":100000,"columnSpacing":0,"lineReduction":0,"vert":"horizontal"})", kDefaultJson},
      {R"({"columns":2})", std::string(kDefaultJson).insert(std::string(kDefaultJson).size() - 1, R"(,"columns":2)")},
      {R"({"fontScale":90000})",
       std::string(kDefaultJson).insert(std::string(kDefaultJson).size() - 1, R"(,"fontScale":90000)")},
      {R"({"columnSpacing":-1})",
       std::string(kDefaultJson).insert(std::string(kDefaultJson).size() - 1, R"(,"columnSpacing":-1)")},
      {R"({"anchor":"middle","autofit":"resize","vert":"rotate270","lineReduction":1})",
       R"({"anchor":"middle","wrap":true,"insets":{"left":91440,"top":45720,"right":91440,"bottom":45720},)"
       R"("autofit":"resize","vert":"rotate270","lineReduction":1})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<BodyProps>(in), out) << in;
}

// Rules are tried in a fixed order and the first failure is the only one reported: columns come
// before column spacing, and column spacing before font scale.
TEST(BodyProps, ValidateReportsTheFirstRuleBroken) {
  struct Case {
    BodyProps props;
    std::optional<std::string> message;
  };
  const std::vector<Case> cases = {
      {BodyProps{}, std::nullopt},
      {with([](BodyProps& p) {
         // These values sit on the edge of what is allowed: 17 columns, a font scale of 999 or a
         // line reduction of 100001 are refused below. Negative insets, in the next case, are
         // accepted.
         p.columns = 16;
         p.font_scale = 1000;
         p.line_reduction = 100000;
       }),
       std::nullopt},
      {with([](BodyProps& p) { p.insets = {-5, -5, -5, -5}; }), std::nullopt},
      {with([](BodyProps& p) { p.columns = 0; }), "0 text columns (1\u201316)"},
      {with([](BodyProps& p) { p.columns = 17; }), "17 text columns (1\u201316)"},
      {with([](BodyProps& p) {
         // Two rules are broken here, and the message must be about the columns.
         p.columns = 0;
         p.column_spacing = -1;
       }),
       "0 text columns (1\u201316)"},
      {with([](BodyProps& p) { p.column_spacing = -1; }), "negative column spacing"},
      {with([](BodyProps& p) {
         p.column_spacing = -1;
         p.font_scale = 999;
       }),
       "negative column spacing"},
      {with([](BodyProps& p) { p.font_scale = 999; }), "font scale 999 out of range"},
      {with([](BodyProps& p) { p.font_scale = 100001; }), "font scale 100001 out of range"},
      {with([](BodyProps& p) { p.font_scale = 500; }), "font scale 500 out of range"},  // autofit none too
      {with([](BodyProps& p) { p.line_reduction = 100001; }), "line reduction 100001 out of range"},
  };
  // No message means the properties are valid. The JSON text in the failure output tells which
  // case it was.
  for (const auto& c : cases) EXPECT_EQ(c.props.validate(), c.message) << json::to_text(c.props);
  // Reading keeps what validation would refuse.
  auto read = json::from_text<BodyProps>(R"({"columns":0})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->columns, 0u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
