// The master text-style and placeholder property commands, the placeholder patch, and how a
// paragraph patch is laid over paragraph properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace prisk_core::command;
using model_prisk::layout::PlaceholderKind;
using model_prisk::text::Alignment;
using model_prisk::text::Bullet;
using model_prisk::text::TextParagraphProps;
using model_prisk::text::TextSpacing;
using prisk_core_test::expect_fails;
using prisk_core_test::read_kind;
using prisk_core_test::read_value;

TEST(SetMasterTextStyle, OptionalMembersInBothForms) {
  // Left out, null, or cut off the end of the positional form: each way of not giving an optional
  // member must read the same.
  for (const char* text : {R"({"type":"setMasterTextStyle","which":"body","level":0})",
                           R"({"type":"setMasterTextStyle","which":"body","level":0,"marginLeft":null,"run":null})",
                           R"(["setMasterTextStyle","body",0])"}) {
    auto c = read_kind<SetMasterTextStyle>(text);
    ASSERT_TRUE(c) << text;
    EXPECT_EQ(c->which, model_prisk::master::TextClass::Body) << text;
    EXPECT_EQ(c->level, 0) << text;
    // Tests presence, not value: a margin of 0 would count as given and fail this check.
    EXPECT_FALSE(c->run || c->paragraph || c->margin_left || c->indent) << text;
  }
  // After the command's name the positional members are which, level, run, paragraph, marginLeft
  // and indent. The paragraph has a level of its own, read separately from the command's.
  auto full =
      read_kind<SetMasterTextStyle>(R"(["setMasterTextStyle","title",9,{"bold":true},{"level":2},457200,-228600])");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->level, 9);  // above the last level, refused only when the command runs
  ASSERT_TRUE(full->paragraph);
  EXPECT_EQ(full->paragraph->level, 2);
  EXPECT_EQ(full->margin_left, 457200);
  EXPECT_EQ(full->indent, -228600);

  // The level is read as a u8, so 256 and -1 already fail here, while 9 above does not. Lengths
  // leave out the command's name: the array with only "title" has length 1 and lacks the required
  // level, and the one with five nulls has length 7, one too many. Optional members may be dropped
  // from the end, required ones may not.
  expect_fails({
      {R"({"type":"setMasterTextStyle","which":"body","level":256})", "invalid value: integer `256`, expected u8"},
      {R"({"type":"setMasterTextStyle","which":"body","level":-1})", "invalid value: integer `-1`, expected u8"},
      {R"({"type":"setMasterTextStyle","which":"body","level":0,"marginLeft":1.5})",
       "invalid type: floating point `1.5`, expected i64"},
      {R"({"type":"setMasterTextStyle","level":0})", "missing field `which`"},
      {R"(["setMasterTextStyle","title"])",
       "invalid length 1, expected struct variant PriskCommand::SetMasterTextStyle with 6 elements"},
      {R"(["setMasterTextStyle","title",0,null,null,null,null,null])",
       "invalid length 7, expected 6 elements in sequence"},
  });
}

TEST(SetMasterPlaceholderProps, PatchRequiredIdxOptional) {
  const DesignTarget master{DesignTarget::Master{}};
  // The target is itself in positional form, its kind followed by null because the master carries
  // no value. The null before the patch fills the place of idx, which cannot be skipped in this
  // form.
  auto positional =
      read_kind<SetMasterPlaceholderProps>(R"(["setMasterPlaceholderProps",["master",null],"body",null,{}])");
  ASSERT_TRUE(positional);
  EXPECT_TRUE(positional->target == master);
  EXPECT_EQ(positional->placeholder, PlaceholderKind::Body);
  EXPECT_EQ(positional->idx, std::nullopt);
  EXPECT_TRUE(positional->patch == PlaceholderPatch{});

  // In the first row idx is left out, so the patch slides into its place and is refused as a
  // number. In the second the 2 is read as idx and the patch is then missing. The last two rows
  // show that the patch must be there and that null does not stand for an empty one.
  expect_fails({
      {R"(["setMasterPlaceholderProps",{"kind":"master"},"body",{}])", "invalid type: map, expected u32"},
      {R"(["setMasterPlaceholderProps",{"kind":"master"},"body",2])",
       "invalid length 3, expected struct variant PriskCommand::SetMasterPlaceholderProps with 4 elements"},
      {R"({"type":"setMasterPlaceholderProps","target":{"kind":"master"},"placeholder":"body"})",
       "missing field `patch`"},
      {R"({"type":"setMasterPlaceholderProps","target":{"kind":"master"},"placeholder":"body","patch":null})",
       "invalid type: null, expected struct PlaceholderPatch"},
  });
}

TEST(PlaceholderPatch, AnySubsetOfItsMembers) {
  // Four spellings of a patch that changes nothing. Null counts as absent, the unknown member
  // "note" is skipped, and the array form may be empty or hold a null for each of the seven
  // members.
  for (const char* empty : {"{}", "[]", R"({"level":null,"note":1})", "[null,null,null,null,null,null,null]"}) {
    auto p = read_value<PlaceholderPatch>(empty);
    ASSERT_TRUE(p) << empty << ": " << p.error().message();
    EXPECT_TRUE(*p == PlaceholderPatch{}) << empty;
  }
  auto p = read_value<PlaceholderPatch>(
      R"({"transform":{"x":1,"y":2,"w":3,"h":4},"run":{"bold":true},"paragraph":{"alignment":null},"level":3,
          "marginLeft":0,"indent":-5})");
  ASSERT_TRUE(p) << p.error().message();
  EXPECT_EQ(p->transform->w, 3);
  EXPECT_TRUE(p->run->bold.value_or(false));
  // Inside the paragraph patch null is kept as null, since there it means "clear this". For the
  // placeholder patch's own members null only means "not given".
  EXPECT_TRUE(p->paragraph->alignment.is_null());
  EXPECT_EQ(p->level, 3);
  // Zero is a given value, not the same as a missing margin.
  EXPECT_EQ(p->margin_left, 0);
  EXPECT_EQ(p->indent, -5);
  EXPECT_FALSE(p->body);

  // A repeated member is refused even when both values are equal. The level has the same u8 range
  // as in the style command, and eight nulls are one more than the patch has members.
  expect_fails<PlaceholderPatch>({
      {R"({"transform":{"x":1,"y":2,"w":3,"h":4},"transform":{"x":1,"y":2,"w":3,"h":4}})",
       "duplicate field `transform`"},
      {R"({"level":300})", "invalid value: integer `300`, expected u8"},
      {R"("body")", R"(invalid type: string "body", expected struct PlaceholderPatch)"},
      {"4", "invalid type: integer `4`, expected struct PlaceholderPatch"},
      {"[null,null,null,null,null,null,null,null]", "invalid length 8, expected 7 elements in sequence"},
  });
}

TEST(TextParagraphPatch, ReadsAbsentNullAndValueApart) {
  expect_fails<TextParagraphPatch>({
      {R"("center")", R"(invalid type: string "center", expected struct TextParagraphPatch)"},
      {R"({"alignment":"middle"})", "unknown variant `middle`, expected one of `left`, `center`, `right`, `justify`"},
      {R"({"bullet":null,"bullet":null})", "duplicate field `bullet`"},
  });
  // The array stops after the third member. The bullet was sent as null and reads as null, while
  // spacing_before, past the end, reads as absent. The level has no such third state: null and
  // absent both give an empty optional.
  auto positional = read_value<TextParagraphPatch>(R"(["center",null,null])");
  ASSERT_TRUE(positional) << positional.error().message();
  EXPECT_EQ(positional->alignment.value(), Alignment::Center);
  EXPECT_EQ(positional->level, std::nullopt);
  EXPECT_TRUE(positional->bullet.is_null());
  EXPECT_TRUE(positional->spacing_before.is_absent());
}

TEST(TextParagraphPatch, AppliedOverParagraphProperties) {
  const TextSpacing one_and_a_half{model_prisk::text::SpacingPercent{150000}};
  // Nearly all members get a value, so that clearing one or leaving it alone shows in the result.
  // spacing_before stays unset for the last case to fill.
  TextParagraphProps before;
  before.alignment = Alignment::Right;
  before.level = 2;
  before.bullet = Bullet(std::string("•"));
  before.line_spacing = one_and_a_half;
  before.spacing_after = one_and_a_half;

  struct Case {
    std::string patch;
    TextParagraphProps after;
  };
  // Builds the expected result as a copy of the starting properties with one edit, so each case
  // names only what should differ.
  auto changed = [&](auto edit) {
    TextParagraphProps p = before;
    edit(p);
    return p;
  };
  // A level above 8 is capped, not refused: 200 becomes 8. A null level keeps the 2, whereas null
  // for bullet, alignment or line spacing clears the value. Clearing the bullet also differs from
  // the kind "none", which stores an explicit NoBullet.
  const std::vector<Case> cases{
      {"{}", before},
      {R"({"level":200})", changed([](auto& p) { p.level = 8; })},
      {R"({"level":3})", changed([](auto& p) { p.level = 3; })},
      {R"({"level":null})", before},
      {R"({"bullet":null})", changed([](auto& p) { p.bullet.reset(); })},
      {R"({"bullet":{"kind":"none"}})", changed([](auto& p) { p.bullet = Bullet(model_prisk::text::NoBullet{}); })},
      {R"({"alignment":null,"lineSpacing":null})", changed([](auto& p) {
         p.alignment.reset();
         p.line_spacing.reset();
       })},
      {R"({"alignment":"center","spacingBefore":{"kind":"points","value":600}})", changed([](auto& p) {
         p.alignment = Alignment::Center;
         p.spacing_before = TextSpacing(model_prisk::text::SpacingPoints{600});
       })},
  };
  for (const auto& c : cases) {
    auto patch = read_value<TextParagraphPatch>(c.patch);
    ASSERT_TRUE(patch) << c.patch << ": " << patch.error().message();
    // apply_to edits its argument in place, so each case needs its own copy. The whole struct is
    // then compared, which also catches changes to members the patch did not name.
    TextParagraphProps props = before;
    patch->apply_to(props);
    EXPECT_EQ(props, c.after) << c.patch;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
