/*
 * Checks paragraph properties, with their bullets and spacings, as JSON and as layers over one
 * another. Most properties are optional, and unset means that a lower layer decides. merged_with
 * lays its argument over the object it is called on, and diff_from keeps what an object sets
 * differently from a base, so that merging the difference back restores the result. The level is a
 * plain number outside this scheme: it comes from the object merged onto and is dropped from
 * differences.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/text/paragraph_props.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::text::Alignment;
using model_prisk::text::AutoNumScheme;
using model_prisk::text::Bullet;
using model_prisk::text::TextParagraphProps;
using model_prisk::text::TextSpacing;
using prisk_test::expect_reads;
using prisk_test::rewritten;

using Props = TextParagraphProps;
// An explicit wish for no bullet, which can override a bullet from below; an unset bullet cannot.
const Bullet kNone{Bullet::None{}};
const Bullet kDash{std::string("\u2013")};
const TextSpacing kPts1200{TextSpacing::Points{1200}};
const TextSpacing kPct100{TextSpacing::Percent{100000}};

TEST(BulletJson, FormsAndReadingRules) {
  // The kind decides which value is legal, even when the value comes first in the text: none takes
  // null or nothing, char a string that may be empty, and autoNum an exact scheme name. The array
  // form holds kind and value by position.
  expect_reads<Bullet>({
      {R"({"kind":"none"})", kNone},
      {R"({"kind":"none","value":null})", kNone},
      {R"({"value":"\u2013","kind":"char","other":[1]})", kDash},
      {R"({"kind":"char","value":""})", Bullet{std::string()}},
      {R"({"kind":"autoNum","value":"romanUcPeriod"})", Bullet{AutoNumScheme::RomanUcPeriod}},
      {R"(["autoNum","arabicParenR"])", Bullet{AutoNumScheme::ArabicParenR}},
      {R"({"kind":"char"})", std::nullopt},
      {R"({"kind":"autoNum"})", std::nullopt},
      {R"({"kind":"autoNum","value":"ArabicPeriod"})", std::nullopt},
      {R"({"kind":"autoNum","value":"arabicPeriod "})", std::nullopt},
      {R"({"kind":"none","value":"x"})", std::nullopt},
      {R"({"kind":"none","value":{}})", std::nullopt},
      {R"({"value":"x"})", std::nullopt},
      {R"({"kind":"bullet","value":"x"})", std::nullopt},
      {R"({"kind":"char","value":"a","kind":"char"})", std::nullopt},
  });
  EXPECT_EQ(json::to_text(kNone), R"({"kind":"none"})");
  EXPECT_EQ(json::to_text(Bullet{AutoNumScheme::ArabicPeriod}), R"({"kind":"autoNum","value":"arabicPeriod"})");
  EXPECT_EQ(json::to_text(Bullet{std::string()}), R"({"kind":"char","value":""})");
  EXPECT_EQ(json::to_text(Bullet{std::string("\u2022 >")}), "{\"kind\":\"char\",\"value\":\"\u2022 >\"}");
}

TEST(TextSpacingJson, FormsAndReadingRules) {
  // Values are whole unsigned 32-bit numbers. Even 1e3 is refused, although it equals 1000,
  // because its notation is not that of an integer.
  expect_reads<TextSpacing>({
      {R"({"kind":"percent","value":100000})", kPct100},
      {R"({"value":1200,"kind":"points"})", kPts1200},
      {R"({"kind":"points","value":0})", TextSpacing{TextSpacing::Points{0}}},
      {R"({"kind":"points","value":4294967295})", TextSpacing{TextSpacing::Points{4294967295u}}},
      {R"({"kind":"points"})", std::nullopt},
      {R"({"kind":"percent","value":-1})", std::nullopt},
      {R"({"kind":"percent","value":1.5})", std::nullopt},
      {R"({"kind":"percent","value":1e3})", std::nullopt},
      {R"({"kind":"points","value":4294967296})", std::nullopt},
      {R"({"kind":"lines","value":1})", std::nullopt},
  });
  EXPECT_EQ(json::to_text(kPct100), R"({"kind":"percent","value":100000})");
  // The same number in another unit is another spacing, so equality must compare the kind as well.
  EXPECT_NE(TextSpacing{TextSpacing::Percent{100000}}, TextSpacing{TextSpacing::Points{100000}});
}

// Builds a set from the defaults, so each case lists just the fields it changes.
Props props(auto change) {
  Props p;
  change(p);
  return p;
}

TEST(TextParagraphPropsJson, EmptySetIsTheEmptyObject) {
  // Every field is set, so the text written below also fixes the order of the keys.
  const Props all = props([](Props& p) {
    p.alignment = Alignment::Justify;
    p.level = 255;
    p.bullet = kNone;
    p.spacing_before = kPts1200;
    p.spacing_after = kPct100;
    p.line_spacing = kPct100;
  });
  // Null unsets an optional field, but the level is not optional and refuses it. The level must
  // fit 8 bits: 255 is read and 256 fails. marginLeft and indent are unknown keys and are skipped.
  expect_reads<Props>({
      {"{}", Props{}},
      {R"({"level":0,"alignment":null,"bullet":null})", Props{}},
      {R"({"level":9,"marginLeft":342900,"indent":-342900})", props([](Props& p) { p.level = 9; })},
      {R"({"lineSpacing":{"kind":"percent","value":100000},"spacingAfter":{"kind":"percent","value":100000},)"
       R"("spacingBefore":{"kind":"points","value":1200},"bullet":{"kind":"none"},"level":255,"alignment":"justify"})",
       all},
      {R"({"level":256})", std::nullopt},
      {R"({"level":-1})", std::nullopt},
      {R"({"level":null})", std::nullopt},
      {R"({"alignment":"centre"})", std::nullopt},
      {R"({"alignment":"Center"})", std::nullopt},
      {R"({"level":1,"level":1})", std::nullopt},
      {R"({"bullet":{"kind":"char"}})", std::nullopt},
  });
  // Level 0 is the default and is left out, so an untouched set writes no keys at all.
  EXPECT_EQ(json::to_text(Props{}), "{}");
  EXPECT_EQ(
      json::to_text(all),
      R"({"alignment":"justify","level":255,"bullet":{"kind":"none"},"spacingBefore":{"kind":"points","value":1200},)"
      R"("spacingAfter":{"kind":"percent","value":100000},"lineSpacing":{"kind":"percent","value":100000}})");
  EXPECT_EQ(rewritten<Props>(R"({"level":9})"), R"({"level":9})");
}

TEST(TextParagraphProps, MergeDiffAndEmptiness) {
  const Props level3 = props([](Props& p) { p.level = 3; });
  EXPECT_FALSE(level3.is_empty());
  EXPECT_TRUE(Props{}.is_empty());
  EXPECT_FALSE(props([](Props& p) { p.bullet = kNone; }).is_empty());

  const Props centred5 = props([](Props& p) {
    p.level = 5;
    p.alignment = Alignment::Center;
  });
  // The argument sets the alignment, which is taken over, but its level 5 does not replace the 2
  // of the receiver.
  EXPECT_EQ(props([](Props& p) { p.level = 2; }).merged_with(centred5), props([](Props& p) {
              p.level = 2;
              p.alignment = Alignment::Center;
            }));

  const Props dashed = props([](Props& p) { p.bullet = kDash; });
  const Props unbulleted = props([](Props& p) { p.bullet = kNone; });
  EXPECT_EQ(dashed.merged_with(unbulleted).bullet, kNone);
  // The difference must hold an explicit None. Were it left unset, merging it over the dashed set
  // would leave the dash in place.
  EXPECT_EQ(unbulleted.diff_from(dashed).bullet, kNone);
  EXPECT_EQ(unbulleted.diff_from(unbulleted).bullet, std::nullopt);

  const Props before_pts = props([](Props& p) { p.spacing_before = kPts1200; });
  EXPECT_EQ(before_pts.diff_from(props([](Props& p) { p.spacing_before = kPct100; })), before_pts);
  EXPECT_TRUE(before_pts.diff_from(before_pts).is_empty());

  const Props right = props([](Props& p) { p.alignment = Alignment::Right; });
  EXPECT_EQ(right.diff_from(Props{}), right);
  // An unset field never counts as a difference, so a difference cannot ask for a field of the
  // base to be cleared.
  EXPECT_EQ(Props{}.diff_from(right), Props{});
}

// The layering laws, over a small set of sets that covers absent, equal and differing fields.
TEST(TextParagraphProps, LayeringLaws) {
  // The third and fourth sets share an alignment but differ in bullet, which gives pairs where one
  // field is equal and another is not.
  const std::vector<Props> sets = {
      Props{},
      props([](Props& p) { p.level = 4; }),
      props([](Props& p) {
        p.alignment = Alignment::Left;
        p.bullet = kDash;
      }),
      props([](Props& p) {
        p.alignment = Alignment::Left;
        p.bullet = kNone;
        p.level = 1;
        p.line_spacing = kPct100;
      }),
      props([](Props& p) {
        p.spacing_before = kPts1200;
        p.spacing_after = kPts1200;
        p.bullet = Bullet{AutoNumScheme::AlphaLcPeriod};
      }),
  };
  // Takes its argument by value, so the sets themselves are not changed.
  auto level0 = [](Props p) {
    p.level = 0;
    return p;
  };
  for (const auto& s : sets) {
    // The empty set is neutral as the upper layer. As the lower one it supplies its own level 0,
    // hence level0 in the next check.
    EXPECT_EQ(s.merged_with(Props{}), s);
    EXPECT_EQ(Props{}.merged_with(s), level0(s));
    EXPECT_TRUE(s.diff_from(s).is_empty());
    EXPECT_EQ(s.diff_from(Props{}), level0(s));
    // Every set is paired with every set, itself included.
    for (const auto& base : sets) {
      // Merging only the difference must give the same as merging all of s. Take the third set
      // over the fourth: the difference is just the dash, since Left is equal, and the merge gives
      // Left, the dash, level 1 and the line spacing of the base.
      const Props moved = base.merged_with(s.diff_from(base));
      const Props expected = [&] {
        Props e = base.merged_with(s);
        // Differences carry no level, so the expected result has the level of the base.
        e.level = base.level;
        return e;
      }();
      EXPECT_EQ(moved, expected) << json::to_text(s) << " over " << json::to_text(base);
      // True when s sets nothing that differs from the base, which is exactly when the difference
      // must be empty. The level is left out on purpose: level 4 against the empty set still gives
      // an empty difference.
      const bool decides_like_base = (!s.alignment || s.alignment == base.alignment) &&
                                     (!s.bullet || s.bullet == base.bullet) &&
                                     (!s.spacing_before || s.spacing_before == base.spacing_before) &&
                                     (!s.spacing_after || s.spacing_after == base.spacing_after) &&
                                     (!s.line_spacing || s.line_spacing == base.line_spacing);
      EXPECT_EQ(s.diff_from(base).is_empty(), decides_like_base) << json::to_text(s) << " vs " << json::to_text(base);
    }
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
