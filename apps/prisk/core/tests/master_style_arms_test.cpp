// Master placeholder properties and master text styles: how a change on the master flows on to
// layouts and slides, the share each command hands the other, and the bounds of a level patch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::design::Design;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using prisk_core::command::Compound;
using prisk_core::command::RestoreDesign;

// Returns a reference into the list itself, so callers can edit the placeholder as well as read
// it. The result of the search is dereferenced unchecked, so the kind must be present; with
// several of one kind the first is taken.
PlaceholderDef& placeholder(std::vector<PlaceholderDef>& list, PlaceholderKind kind) {
  return *std::ranges::find(list, kind, &PlaceholderDef::kind);
}

// A layout's title is stored under one of two kinds, so either is accepted. The layout must have a
// title: callers skip Blank, which has none.
PlaceholderDef& title_of(model_prisk::layout::Layout& layout) {
  auto found = std::ranges::find_if(layout.placeholders, [](const PlaceholderDef& def) {
    return def.kind == PlaceholderKind::Title || def.kind == PlaceholderKind::CenteredTitle;
  });
  return *found;
}

// Finds the title by position, not by kind, which holds for slides whose first shape is still the
// title the fixture put there.
Shape& slide_title(Slide& slide) { return slide.shapes.at(0); }

TEST(MasterPlaceholderTest, BoldOnTheMasterTitleReachesTheLayoutsThatDidNotSetIt) {
  Presentation p = with_slides(1);
  // An explicit false counts as a value of its own, so the master's true must not replace it.
  // Comparison gets a value for a different property, which shows that the choice is made per
  // property: it keeps its italic and still takes the bold.
  title_of(*p.layout_mut(BuiltinLayout::TitleOnly)).run_defaults.bold = false;
  title_of(*p.layout_mut(BuiltinLayout::Comparison)).run_defaults.italic = true;
  auto d = document_of(p);
  ASSERT_TRUE(expect_applies(d, R"({"type":"setMasterPlaceholderProps","target":{"kind":"master"},
                                    "placeholder":"title","patch":{"run":{"bold":true}}})"));
  auto& after = d.presentation;
  EXPECT_EQ(placeholder(after.master.placeholders, PlaceholderKind::Title).run_defaults.bold, std::optional(true));
  // The patch names no level, so it also lands in the first entry of the title text style, keeping
  // style and placeholder in step.
  EXPECT_EQ(after.master.text_styles.title[0].run.bold, std::optional(true));
  for (auto& layout : after.layouts) {
    SCOPED_TRACE(layout.kind.key());
    if (layout.kind == LayoutKind(BuiltinLayout::Blank)) continue;  // no title
    const bool own = layout.kind == LayoutKind(BuiltinLayout::TitleOnly);
    // TitleOnly must still hold false rather than lose its value; the other layouts with a title
    // had none and now hold true.
    EXPECT_EQ(title_of(layout).run_defaults.bold, std::optional(!own));
    EXPECT_EQ(title_of(layout).run_defaults.italic,
              layout.kind == LayoutKind(BuiltinLayout::Comparison) ? std::optional(true) : std::nullopt);
  }
}

TEST(MasterPlaceholderTest, MovingTheMasterTitleMovesWhatStillHadItsFrame) {
  Presentation p = with_slides(3);
  // The extra design starts as a copy of the main one, so its title frames equal the main master's
  // when the third slide is switched to it.
  p.designs.push_back(Design{1, p.master, p.layouts, p.theme});
  p.slides[2].design = 1;
  const Transform old_frame = placeholder(p.master.placeholders, PlaceholderKind::Title).transform;
  // Checks the premise: a layout title follows the master only while it has the master's old
  // frame. If the fixture gave it another one, the later check would fail for the wrong reason.
  ASSERT_EQ(title_of(*p.layout_mut(BuiltinLayout::TitleContent)).transform, old_frame);
  // A change to a single coordinate is enough to make the frame the layout's own.
  title_of(*p.layout_mut(BuiltinLayout::TitleOnly)).transform.x += 1000;  // moved on its own
  p.slides[1].shapes[0].transform.y += 500;                               // moved by the user
  // Copied after the edits above, so it holds the two moved titles and the extra design as they
  // stood when the command ran.
  const auto before = p;
  auto d = document_of(p);
  auto checked = expect_applies(d, R"({"type":"setMasterPlaceholderProps","target":{"kind":"master"},
      "placeholder":"title","patch":{"transform":{"x":1,"y":2,"w":300,"h":40}}})");
  ASSERT_TRUE(checked);
  auto& after = d.presentation;
  const Transform moved{1, 2, 300, 40};
  EXPECT_EQ(title_of(*after.layout_mut(BuiltinLayout::TitleContent)).transform, moved);
  EXPECT_EQ(title_of(*after.layout_mut(BuiltinLayout::TitleOnly)).transform,
            title_of(*p.layout_mut(BuiltinLayout::TitleOnly)).transform);
  EXPECT_EQ(slide_title(after.slides[1]).transform, before.slides[1].shapes[0].transform);
  // The extra design's slide is matched by its layout kind alone.
  EXPECT_EQ(slide_title(after.slides[2]).transform, moved);
  // Only the slide follows the main master here. The master and layouts stored in the extra design
  // keep their old frames.
  EXPECT_EQ(after.designs, before.designs);
  // Undo puts the slides back first and the design second. Of three slides two are restored, since
  // the one whose title was moved by hand did not change.
  const auto& steps = std::get<Compound>(checked->inverse).commands;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(std::get<prisk_core::command::RestoreSlideContent>(steps[0]).slides.size(), 2u);
  EXPECT_EQ(std::get<RestoreDesign>(steps[1]).master, before.master);
}

TEST(MasterPlaceholderTest, ALayoutChangeReachesItsSlides) {
  auto d = document_of(with_slides(2));
  // A copy, not a reference, because the command changes this shape and the old properties are
  // compared at the end.
  const auto body_before = std::get<model_prisk::shape::AutoShape>(d.presentation.slides[1].shapes[1].kind).text->props;
  ASSERT_TRUE(expect_applies(d, R"({"type":"setMasterPlaceholderProps",
      "target":{"kind":"layout","value":"titleContent"},"placeholder":"body",
      "patch":{"body":{"anchor":"middle"},"level":1,"marginLeft":700}})"));
  const auto& layout = *d.presentation.layout(BuiltinLayout::TitleContent);
  const auto& body = layout.placeholders[1];
  EXPECT_EQ(body.body_defaults.anchor, model_prisk::text::Anchor::Middle);
  // Layout placeholders keep levels from 1 up in their own list, so level 1 is entry 0 here. In
  // the master's text styles the index is the level itself: level 2 is body[2].
  ASSERT_EQ(body.levels.size(), 1u);
  EXPECT_EQ(body.levels[0].margin_left, std::optional<core_model::units::Emu>(700));
  const auto& shape_body = std::get<model_prisk::shape::AutoShape>(d.presentation.slides[1].shapes[1].kind).text->props;
  EXPECT_EQ(shape_body.anchor, model_prisk::text::Anchor::Middle);
  EXPECT_NE(shape_body, body_before);
}

TEST(MasterPlaceholderTest, LevelsBelowTheFirstGoToTheTextStyle) {
  auto d = document_of(with_slides(1));
  // A patch that touches only a deeper level changes nothing but the master's text style, so a
  // single RestoreDesign undoes it.
  auto alone = expect_applies(d, R"({"type":"setMasterPlaceholderProps","target":{"kind":"master"},
      "placeholder":"body","patch":{"level":2,"run":{"italic":true}}})");
  ASSERT_TRUE(alone);
  EXPECT_TRUE(std::holds_alternative<RestoreDesign>(alone->inverse));
  EXPECT_EQ(d.presentation.master.text_styles.body[2].run.italic, std::optional(true));

  // With a frame in the same patch there are two changes to undo. The frame's inverse is a
  // compound of its own, as in the test that moves the title, and so sits nested as the first
  // step; the level's RestoreDesign follows.
  auto with_frame = expect_applies(d, R"({"type":"setMasterPlaceholderProps","target":{"kind":"master"},
      "placeholder":"body","patch":{"level":2,"marginLeft":100,"transform":{"x":0,"y":0,"w":10,"h":10}}})");
  ASSERT_TRUE(with_frame);
  const auto& steps = std::get<Compound>(with_frame->inverse).commands;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<Compound>(steps[0]));
  EXPECT_TRUE(std::holds_alternative<RestoreDesign>(steps[1]));
  EXPECT_EQ(d.presentation.master.text_styles.body[2].margin_left, std::optional<core_model::units::Emu>(100));
  EXPECT_EQ(placeholder(d.presentation.master.placeholders, PlaceholderKind::Body).transform,
            (Transform{0, 0, 10, 10}));
}

TEST(MasterPlaceholderTest, Refusals) {
  // One document serves all rows, which works only as long as a refused command leaves it
  // unchanged.
  auto d = document_of(with_slides(1));
  // Both prefixes stop after a comma inside the open object; each row adds its members and the
  // closing braces.
  const std::string master = R"({"type":"setMasterPlaceholderProps","target":{"kind":"master"},)";
  const std::string layout = R"({"type":"setMasterPlaceholderProps","target":{"kind":"layout","value":"titleOnly"},)";
  // Level 9 and indent -51206401 each lie one past the limit. The picture row has a valid level
  // and frame, so only the missing placeholder can refuse it. The margin row gives no level and is
  // taken as the first one, which the message calls level 1 although patches count it as 0. The
  // last row shows that an unknown layout is refused even when the patch is empty.
  const std::vector<std::pair<std::string, std::string>> cases{
      {master + R"("placeholder":"body","patch":{"level":9}})", "text levels are 0\u20138"},
      {master + R"("placeholder":"body","patch":{"indent":-51206401}})", "indent out of range"},
      {master + R"("placeholder":"body","patch":{"body":{"columns":0}}})", "0 text columns (1\u201316)"},
      {master + R"("placeholder":"picture","patch":{"level":1,"transform":{"x":0,"y":0,"w":1,"h":1}}})",
       "the master has no Picture placeholder"},
      {master + R"("placeholder":"body","patch":{"transform":{"x":0,"y":0,"w":1,"h":-1}}})",
       "shape size must not be negative"},
      {layout + R"("placeholder":"title","patch":{"marginLeft":10}})",
       "level 1 margins are the master text style's (setMasterTextStyle)"},
      {layout + R"("placeholder":"body","patch":{"run":{"bold":true}}})", "layout titleOnly has no Body placeholder"},
      {R"({"type":"setMasterPlaceholderProps","target":{"kind":"layout","value":"custom:X"},"placeholder":"body",
          "patch":{}})",
       "unknown layout custom:X"},
  };
  for (const auto& [command, error] : cases) {
    SCOPED_TRACE(error);
    expect_refused(d, command, invalid_command(error));
  }
}

TEST(MasterTextStyleTest, LevelsAreGrownFromTheLastEntry) {
  Presentation p = with_slides(1);
  auto& other = p.master.text_styles.other;
  // Leaves levels 0 and 1 only, so a command for level 4 has to create entries 2, 3 and 4. The
  // size set on entry 1 marks what they are copied from.
  other.resize(2);
  other[1].run.size = 1400;
  auto d = document_of(p);
  ASSERT_TRUE(expect_applies(d, R"({"type":"setMasterTextStyle","which":"other","level":4,"run":{"bold":true},
                                    "paragraph":{"level":3,"alignment":"center"}})"));
  const auto& grown = d.presentation.master.text_styles.other;
  ASSERT_EQ(grown.size(), 5u);
  // The levels in between are plain copies of the last old entry, without the bold or the
  // alignment, which belong to level 4 alone.
  EXPECT_EQ(grown[2], other[1]);
  EXPECT_EQ(grown[3], other[1]);
  EXPECT_EQ(grown[4].run.size, std::optional<core_model::font::FontSize>(1400));
  EXPECT_EQ(grown[4].run.bold, std::optional(true));
  // The paragraph patch asked for level 3, but the entry keeps 0: a style entry's level is given
  // by its place in the list. The alignment from the same patch is taken.
  EXPECT_EQ(grown[4].paragraph.level, 0);
  EXPECT_EQ(grown[4].paragraph.alignment, model_prisk::text::Alignment::Center);
}

// The reverse direction of the bold title test: here the text style is patched, and the run
// properties pass to the master's body placeholder and on to the layout's body.
TEST(MasterTextStyleTest, LevelOneOfTheBodyIsTheMasterBodysToo) {
  auto d = document_of(with_slides(1));
  auto checked = expect_applies(d, R"({"type":"setMasterTextStyle","which":"body","level":0,"run":{"italic":true},
                                       "marginLeft":12})");
  ASSERT_TRUE(checked);
  EXPECT_TRUE(std::holds_alternative<Compound>(checked->inverse));
  auto& p = d.presentation;
  EXPECT_EQ(placeholder(p.master.placeholders, PlaceholderKind::Body).run_defaults.italic, std::optional(true));
  EXPECT_EQ(p.master.text_styles.body[0].run.italic, std::optional(true));
  EXPECT_EQ(p.master.text_styles.body[0].margin_left, std::optional<core_model::units::Emu>(12));
  EXPECT_EQ(p.layout(BuiltinLayout::TitleContent)->placeholders[1].run_defaults.italic, std::optional(true));
}

TEST(MasterTextStyleTest, LevelPatchBounds) {
  struct Case {
    std::string members;
    std::string error;  // empty: accepted
  };
  // Both limits are inclusive. A margin may not be negative, while an indent may run from
  // -51206400 to 51206400. The last row breaks both rules and expects the margin's error, so the
  // margin is checked first.
  const std::vector<Case> cases{
      {R"("marginLeft":51206400)", ""},
      {R"("marginLeft":51206401)", "left margin out of range"},
      {R"("marginLeft":-1)", "left margin out of range"},
      {R"("indent":-51206400)", ""},
      {R"("indent":51206400)", ""},
      {R"("indent":-51206401)", "indent out of range"},
      {R"("indent":51206401)", "indent out of range"},
      {R"("marginLeft":-1,"indent":-51206401)", "left margin out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.members);
    // A new document per row, because accepted rows change it.
    auto d = document_of(with_slides(1));
    const std::string command = R"({"type":"setMasterTextStyle","which":"body","level":3,)" + c.members + "}";
    // The gtest macro is built so that the else below still pairs with this if, even without
    // braces.
    if (c.error.empty()) EXPECT_TRUE(expect_applies(d, command));
    else expect_refused(d, command, invalid_command(c.error));
  }
  // Nothing but the level is sent, so the level is checked even when there is nothing to change.
  auto d = document_of(with_slides(1));
  expect_refused(d, R"({"type":"setMasterTextStyle","which":"title","level":9})",
                 invalid_command("text style levels are 0\u20138"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
