// The master's text styles, a placeholder's list styles and its body properties.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/master/text_styles.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::master::read_level;
using fmt_pptx::master::read_text_styles;
using fmt_pptx_testing::el;
using model_prisk::master::LevelStyle;
using model_prisk::master::TextClass;
using model_prisk::master::TextStyles;
using model_prisk::text::Alignment;
using model_prisk::text::TextDirection;

// A level in which the font size is set and nothing else, so comparing with it also shows that no
// other property was read.
LevelStyle sized(std::uint32_t size) {
  LevelStyle level;
  level.run.size = size;
  return level;
}

TEST(TextStylesRead, MissingLevelsRepeatTheLevelAbove) {
  const auto office = TextStyles::office();
  fmt_pptx::warn::Warnings w;
  // A master without text styles gets the built-in ones.
  EXPECT_EQ(read_text_styles(nullptr, w), office);

  // The body list gives levels 1 and 3. Level 2 repeats the 3200 of level 1, and levels 4 to 9
  // repeat the 2000 of level 3. The title list gives level 2 alone, which leaves its first level
  // without one above to repeat.
  auto styles =
      el("p:txStyles/(p:bodyStyle/(a:lvl1pPr/a:defRPr{sz=3200},a:lvl3pPr/a:defRPr{sz=2000}),"
         "p:titleStyle/a:lvl2pPr/a:defRPr{sz=4400})");
  auto read = read_text_styles(&styles, w);
  std::vector<LevelStyle> body{sized(3200), sized(3200), sized(2000), sized(2000), sized(2000),
                               sized(2000), sized(2000), sized(2000), sized(2000)};
  EXPECT_EQ(read.body, body);
  // Only a missing first level falls back to the built-in one.
  std::vector<LevelStyle> title(9, sized(4400));
  title[0] = office.title.front();
  EXPECT_EQ(read.title, title);
  EXPECT_EQ(read.other, office.other) << "a class without its list keeps the built-in levels";

  // One level with nothing but an alignment is enough to fill the class: the other eight repeat
  // it.
  auto only_first = el("p:txStyles/p:otherStyle/a:lvl1pPr{algn=r}");
  auto other = read_text_styles(&only_first, w).other;
  ASSERT_EQ(other.size(), 9u);
  for (const auto& level : other) EXPECT_EQ(level.paragraph.alignment, Alignment::Right);
  // The same list of warnings went through all three reads, so this covers each of them.
  EXPECT_TRUE(fmt_pptx_testing::lines(w).empty());
}

TEST(TextStylesRead, LevelMarginsAndFormatting) {
  struct Case {
    const char* xml;
    // Unset means that the level does not give the value, which is different from 0.
    std::optional<std::int64_t> margin_left, indent;
  };
  // Text that is not a number, and empty text, leave the value unset without failing the read,
  // while marL=0 is kept as a real margin of 0.
  const std::vector<Case> cases{
      {"a:lvl2pPr{marL=742950,indent=-285750}", 742950, -285750},
      {"a:lvl2pPr", std::nullopt, std::nullopt},
      {"a:lvl2pPr{marL=wide,indent=\"\"}", std::nullopt, std::nullopt},
      {"a:lvl2pPr{marL=0}", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings w;
    auto level = read_level(el(c.xml), w);
    EXPECT_EQ(level.margin_left, c.margin_left) << c.xml;
    EXPECT_EQ(level.indent, c.indent) << c.xml;
  }
  fmt_pptx::warn::Warnings w;
  auto level = read_level(el("a:lvl1pPr{algn=ctr}/(a:buNone,a:defRPr{b=1,sz=1800})"), w);
  EXPECT_EQ(level.paragraph.alignment, Alignment::Center);
  // With a:buNone the level holds an explicit NoBullet, not an unset bullet.
  EXPECT_EQ(level.paragraph.bullet, model_prisk::text::Bullet{model_prisk::text::NoBullet{}});
  EXPECT_EQ(level.run.bold, true);
  EXPECT_EQ(level.run.size, 1800u);
}

TEST(TextStylesRead, PlaceholderListStyleLevels) {
  struct Case {
    const char* what;
    const char* xml;
    // Starts at level 2, so index 0 is level 2 and index 7 is level 9.
    std::vector<LevelStyle> levels;
  };
  // Gaps before a level are filled with empty ones to keep the index right: level 3 alone gives
  // two entries, with its 1400 at index 1. Empty levels at the end are cut, so an a:lvl5pPr with
  // an empty a:defRPr leaves nothing. Levels 2 and 9 together give the full eight entries. Level 1
  // is left out here and has its own function below.
  const std::vector<Case> cases{
      {"level 3 alone keeps an empty level 2 before it",
       "p:txBody/a:lstStyle/a:lvl3pPr/a:defRPr{sz=1400}",
       {LevelStyle{}, sized(1400)}},
      {"level 1 is not an override", "p:txBody/a:lstStyle/a:lvl1pPr/a:defRPr{sz=1400}", {}},
      {"empty level elements", "p:txBody/a:lstStyle/(a:lvl2pPr,a:lvl5pPr/a:defRPr)", {}},
      {"no list style", "p:txBody/(a:bodyPr,a:p)", {}},
      {"the last level",
       "p:txBody/a:lstStyle/(a:lvl2pPr/a:defRPr{sz=900},a:lvl9pPr/a:defRPr{sz=800})",
       {sized(900), {}, {}, {}, {}, {}, {}, sized(800)}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings w;
    auto body = el(c.xml);
    EXPECT_EQ(fmt_pptx::master::lst_style_levels(&body, w), c.levels) << c.what;
  }
  fmt_pptx::warn::Warnings w;
  // A null body is accepted and counts as one without list styles.
  EXPECT_TRUE(fmt_pptx::master::lst_style_levels(nullptr, w).empty());

  auto body = el("p:txBody/a:lstStyle/a:lvl1pPr{marL=100,algn=ctr}/a:defRPr{sz=1400}");
  auto lvl1 = fmt_pptx::master::lst_style_lvl1(&body, w);
  EXPECT_EQ(lvl1.paragraph.alignment, Alignment::Center);
  EXPECT_EQ(lvl1.run.size, 1400u);
  auto none = fmt_pptx::master::lst_style_lvl1(nullptr, w);
  // Given a null body, the function returns a level with nothing set.
  EXPECT_TRUE(none.paragraph.is_empty() && none.run.is_empty());
}

TEST(TextStylesRead, BodyPropertiesAndVerticalFlag) {
  // Both values differ from the defaults, so the cases show whether they come from this base or
  // from the element.
  model_prisk::text::BodyProps base;
  base.insets.left = 0;
  base.vert = TextDirection::Rotate90;
  struct Case {
    const char* xml;
    // The flag as passed in and as returned; body_pr_of may turn it on, but in no case here turns
    // it off.
    bool vertical_before, vertical_after;
    std::int64_t left_inset;
  };
  // A vert other than horz sets the flag, even an unknown one such as bogus. With horz, or without
  // the attribute, the flag stays as passed in: true remains true. The left inset becomes 5 where
  // lIns gives it and is otherwise the 0 of the base, also when there is no a:bodyPr at all.
  const std::vector<Case> cases{
      {"p:txBody/a:bodyPr{vert=vert270,lIns=5}", false, true, 5},
      {"p:txBody/a:bodyPr{vert=horz}", false, false, 0},
      {"p:txBody/a:bodyPr{vert=horz}", true, true, 0},
      {"p:txBody/a:bodyPr{vert=bogus}", false, true, 0},
      {"p:txBody/a:bodyPr", true, true, 0},
      {"p:txBody/a:p", false, false, 0},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings w;
    auto body = el(c.xml);
    // The flag is returned beside the properties, which is how the placeholder's direction reaches
    // the caller.
    auto read = fmt_pptx::master::body_pr_of(&body, base, c.vertical_before, w);
    EXPECT_EQ(read.vertical, c.vertical_after) << c.xml;
    EXPECT_EQ(read.props.insets.left, c.left_inset) << c.xml;
    // The direction never comes from the placeholder's vert, nor does its value raise a warning.
    EXPECT_EQ(read.props.vert, TextDirection::Rotate90) << c.xml;
    EXPECT_TRUE(fmt_pptx_testing::lines(w).empty()) << c.xml;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
