// The execution frame: the edit scopes, the frame's own kinds, the repairs of sections and custom
// shows, the checks of restores that come from a request, and connector following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base64.hpp"
#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "image_bytes.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using app_common::host::Run;
using prisk_core::doc::Changes;
using prisk_core::doc::Result;

// Drives the document through its edit scopes and through apply, and holds a copy of the
// presentation from before to compare with. A scope edits in place, reports the touched slides in
// Changes and returns the command that undoes it; on failure it puts everything back. apply takes
// the same commands with a Run value: Run::Command is a request and gets the full checks,
// Run::Undo replays the engine's own inverse and skips the ones tested here. Tests often run
// several steps on one document, so later expectations rest on what earlier steps left behind.
const std::string& title_text(const Slide& s) {
  // Static because the function returns a reference: a plain local would be gone by the time the
  // caller reads it.
  static const std::string none;
  const auto& text = std::get<model_prisk::shape::AutoShape>(s.shapes[0].kind).text;
  return text && !text->paragraphs.empty() && !text->paragraphs[0].runs.empty() ? text->paragraphs[0].runs[0].text
                                                                                : none;
}

// Replaces all paragraphs with a single plain one. The slide's first shape has to be an AutoShape
// that has a text body, since the body is used without a check; title_text, by contrast, gives an
// empty string when there is no text.
void set_title(Slide& s, const std::string& text) {
  std::get<model_prisk::shape::AutoShape>(s.shapes[0].kind).text->paragraphs = {
      model_prisk::text::TextParagraph::plain(text)};
}

TEST(EditScopesTest, FailureRestoresEverySlide) {
  auto d = document_of(with_slides(3));
  const auto before = d.presentation;
  const std::vector<NodeId> ids{NodeId{1}, NodeId{4}, NodeId{7}};
  Changes changes;
  int calls = 0;
  auto result = d.edit_slides(ids, changes, [&](Slide& s) -> Result<void> {
    // The edit is made before the error is returned, so at the failure slide 1 is finished and
    // slide 4 is already written to. Both have to be put back, and slide 7 is never reached.
    set_title(s, "edited");
    if (++calls == 2) return std::unexpected(invalid_command("second"));
    return {};
  });
  EXPECT_EQ(result.error(), invalid_command("second"));
  EXPECT_EQ(d.presentation, before);
  EXPECT_TRUE(changes.slides.empty());

  // Slide 4 exists and comes first in the list, yet the callback must not run for it: all ids are
  // looked up before any slide is edited.
  EXPECT_EQ(d.edit_slides(std::vector<NodeId>{NodeId{4}, NodeId{99}}, changes,
                          [&](Slide&) -> Result<void> {
                            ADD_FAILURE() << "edited before every slide was found";
                            return {};
                          })
                .error(),
            (PriskError{PriskError::UnknownSlide{NodeId{99}}}));
}

TEST(EditScopesTest, SuccessReportsSlidesAndRestoresThroughItsInverse) {
  auto d = document_of(with_slides(3));
  const auto before = d.presentation;
  Changes changes;
  // With no slides there is still an inverse, a restore that holds nothing, so callers need no
  // special case for an empty list.
  auto empty = d.edit_slides({}, changes, [](Slide&) -> Result<void> { return {}; });
  EXPECT_EQ(*empty, PriskCommand(prisk_core::command::RestoreSlideContent{}));
  EXPECT_TRUE(changes.slides.empty());

  // A slide listed twice is edited twice and comes back in its first state.
  const std::vector<NodeId> twice{NodeId{4}, NodeId{1}, NodeId{4}};
  auto inverse = d.edit_slides(twice, changes, [](Slide& s) -> Result<void> {
    set_title(s, title_text(s) + "+");
    return {};
  });
  ASSERT_TRUE(inverse.has_value());
  EXPECT_EQ(title_text(d.presentation.slides[1]), "++");
  EXPECT_EQ(changes.slides, twice);
  EXPECT_EQ(std::get<prisk_core::command::RestoreSlideContent>(*inverse).slides.size(), 3u);
  ASSERT_TRUE(expect_applies(d, *inverse));
  // The undo is run on a document that is already in its first state and changes nothing. That
  // works because the inverse writes whole slides instead of taking a "+" away.
  d.presentation = before;
  auto applied = d.apply(*inverse, Run::Undo);
  ASSERT_TRUE(applied.has_value());
  EXPECT_EQ(d.presentation, before);
}

TEST(EditScopesTest, ShapesAndTables) {
  auto d = document_of(with_slides(2));  // slide 1 (2, 3), slide 4 (5, 6)
  d.presentation.slides[1].shapes.push_back(group(20, {rectangle(21, 0, 0)}));
  d.presentation.slides[1].shapes.push_back(rectangle(22, 0, 0));
  auto& p = d.presentation;
  // Slides come in the order their shapes are first met, each one once: 5 and 21 are both on slide
  // 4, and 21 is found although it sits inside group 20.
  EXPECT_EQ(*d.slides_of(std::vector<NodeId>{NodeId{5}, NodeId{2}, NodeId{21}}),
            (std::vector<NodeId>{NodeId{4}, NodeId{1}}));
  EXPECT_EQ(d.slides_of(std::vector<NodeId>{NodeId{2}, NodeId{30}}).error(),
            (PriskError{PriskError::UnknownShape{NodeId{30}}}));

  struct Case {
    std::vector<NodeId> shapes;
    Result<NodeId> expected;
  };
  // Stricter than slides_of: the shapes must be different, lie directly on the slide and share it.
  // An empty list names no slide and gets the same message as shapes from two slides.
  const std::vector<Case> cases{
      {{NodeId{5}, NodeId{22}}, NodeId{4}},
      {{}, std::unexpected(invalid_command("shapes must be on one slide"))},
      {{NodeId{2}, NodeId{5}}, std::unexpected(invalid_command("shapes must be on one slide"))},
      {{NodeId{5}, NodeId{5}}, std::unexpected(invalid_command("a shape is listed twice"))},
      {{NodeId{5}, NodeId{21}}, std::unexpected(invalid_command("shapes must not be inside a group"))},
      {{NodeId{99}}, std::unexpected(PriskError{PriskError::UnknownShape{NodeId{99}}})},
  };
  for (const auto& c : cases) EXPECT_EQ(d.top_level_slide(c.shapes), c.expected);

  const auto before = p;
  Changes changes;
  // Unlike top_level_slide, edit_shapes takes a grouped shape and shapes from several slides at
  // once. Both rectangles start at x 0, so 21 ends at 100.
  auto moved = d.edit_shapes(std::vector<NodeId>{NodeId{21}, NodeId{2}}, changes, [](Shape& s) -> Result<void> {
    s.transform.x += 100;
    return {};
  });
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(changes.slides, (std::vector<NodeId>{NodeId{4}, NodeId{1}}));
  EXPECT_EQ(p.find_shape(NodeId{21})->shape->transform.x, 100);
  auto undone = d.apply(*moved, Run::Undo);
  ASSERT_TRUE(undone.has_value());
  EXPECT_TRUE(same_but_counter(before, p));

  // Shape 2 on slide 1 has been written when shape 5 on slide 4 is refused. The rollback therefore
  // has to cover slides other than the one that failed.
  auto failing = d.edit_shapes(std::vector<NodeId>{NodeId{2}, NodeId{5}}, changes, [](Shape& s) -> Result<void> {
    if (s.id == NodeId{5}) return std::unexpected(invalid_command("no"));
    s.transform.x = 9;
    return {};
  });
  EXPECT_EQ(failing.error(), invalid_command("no"));
  EXPECT_TRUE(same_but_counter(before, p));

  p.slides[1].shapes.push_back(Shape::table(2, 2, Transform{0, 0, 100, 100}));
  // The id is set by hand so that the table can be addressed as 23 below. The copy is taken after
  // this, since a failed table edit must leave the table in place.
  p.slides[1].shapes.back().id = NodeId{23};
  const auto with_table = p;
  const auto edit_none = [](model_prisk::table::Table&) -> Result<void> { return {}; };
  EXPECT_EQ(d.edit_table(NodeId{22}, changes, edit_none).error(), invalid_command("shape 22 is not a table"));
  EXPECT_EQ(d.edit_table(NodeId{98}, changes, edit_none).error(), (PriskError{PriskError::UnknownShape{NodeId{98}}}));
  // The callback itself succeeds, but a table without rows is not valid. edit_table checks the
  // result afterwards, refuses it as an invalid command and puts the old table back.
  auto broken = d.edit_table(NodeId{23}, changes, [](model_prisk::table::Table& t) -> Result<void> {
    t.rows.clear();
    return {};
  });
  ASSERT_FALSE(broken.has_value());
  EXPECT_TRUE(std::holds_alternative<PriskError::InvalidCommand>(broken.error().kind));
  EXPECT_EQ(p, with_table);
  // Cleared because the scopes above have already reported slides 4 and 1 here. An edit that
  // changes nothing still reports its slide.
  changes = {};
  EXPECT_TRUE(d.edit_table(NodeId{23}, changes, edit_none).has_value());
  EXPECT_EQ(changes.slides, (std::vector<NodeId>{NodeId{4}}));
}

// A restore of slide 4 whose title reads `text`, as a request would send it.
PriskCommand restore_title(const Presentation& p, const std::string& text) {
  // Works on a copy, so building the command leaves the presentation alone. Slide 4 has to exist,
  // which takes a document of at least two slides.
  Slide s = *p.slide(NodeId{4});
  set_title(s, text);
  return prisk_core::command::RestoreSlideContent{{s}};
}

TEST(FrameKindsTest, RestoreSlideContent) {
  auto d = document_of(with_slides(3));
  auto checked = expect_applies(d, restore_title(d.presentation, "back"));
  ASSERT_TRUE(checked);
  EXPECT_EQ(title_text(*d.presentation.slide(NodeId{4})), "back");
  // One slide restored: only that slide, nothing else written.
  const auto& patch = checked->patch;
  ASSERT_EQ(patch.slides.size(), 1u);
  EXPECT_EQ(patch.slides[0].id, NodeId{4});
  EXPECT_FALSE(patch.slides_order || patch.slide_size || patch.info || patch.theme || patch.sections);
  // The start and end of the text show that no design, section or view key slips in between
  // "slideSize" and "info" when a single slide is restored.
  const std::string text = json::to_text(patch);
  EXPECT_TRUE(text.starts_with(R"({"slidesOrder":null,"slides":[{)")) << text;
  EXPECT_TRUE(text.ends_with(R"("deletedSlides":[],"idMap":[],"slideSize":null,"info":null})")) << text;

  // Shapes whose ids lie above the counter raise it.
  Slide high = *d.presentation.slide(NodeId{4});
  high.shapes.push_back(rectangle(500, 0, 0));
  ASSERT_TRUE(expect_applies(d, PriskCommand(prisk_core::command::RestoreSlideContent{{high}})));
  EXPECT_EQ(d.presentation.next_id, 501u);

  // Slide 1 is known and listed first, but the unknown 77 refuses the command as a whole.
  Slide missing = high;
  missing.id = NodeId{77};
  expect_refused(d, PriskCommand(prisk_core::command::RestoreSlideContent{{*d.presentation.slide(NodeId{1}), missing}}),
                 PriskError{PriskError::UnknownSlide{NodeId{77}}});
}

TEST(FrameKindsTest, CompoundRunsInOrderAndFailsWhole) {
  auto d = document_of(with_slides(3));
  const auto& p = d.presentation;
  prisk_core::command::Compound compound;
  // Both restores are copied from the slide as it is now, before anything runs. The second
  // overwrites the first, so "two" remains, and the patch holds slide 4 once. An empty compound
  // inside another one is valid.
  compound.commands = {restore_title(p, "one"), restore_title(p, "two"), PriskCommand(prisk_core::command::Compound{})};
  auto checked = expect_applies(d, PriskCommand(compound));
  ASSERT_TRUE(checked);
  EXPECT_EQ(title_text(*p.slide(NodeId{4})), "two");
  ASSERT_EQ(checked->patch.slides.size(), 1u);

  // The third command fails: the two before it are undone and its own error is answered.
  Slide missing = *p.slide(NodeId{4});
  missing.id = NodeId{90};
  compound.commands = {restore_title(p, "x"), PriskCommand(prisk_core::command::SetShowSettings{p.show_settings}),
                       PriskCommand(prisk_core::command::RestoreSlideContent{{missing}})};
  expect_refused(d, PriskCommand(compound), PriskError{PriskError::UnknownSlide{NodeId{90}}});

  EXPECT_TRUE(expect_applies(d, R"({"type":"compound","commands":[]})"));
}

// A compound that fails after steps that stored bytes, changed the design and deleted a slide
// (whose sections and custom show the frame repaired): every completed step is undone, newest
// first, and the document is as it was. Undone oldest first, the notes would be put back on a slide
// that is not there yet and the rollback itself would fail.
TEST(FrameKindsTest, AFailedCompoundRollsBackNewestFirst) {
  // Slide 4 is in section A and in the custom show, so deleting it makes the frame change both as
  // well. The rollback has to bring back those repairs along with the slide.
  Presentation p = with_slides(3);
  p.sections = {{"A", {NodeId{1}, NodeId{4}}}, {"B", {NodeId{7}}}};
  p.custom_shows = {{1, "Short", {NodeId{4}, NodeId{7}}}};
  const std::string picture = R"({"type":"insertPicture","slide":4,"contentType":"image/png","newId":-1,)"
                              R"("bytesBase64":")" +
                              base::base64_encode(png(2, 3)) + "\"}";
  const std::vector<std::string> steps = {
      R"({"type":"setNotes","slide":4,"notes":"first"})",
      picture,
      R"({"type":"applyTheme","theme":{"kind":"builtin","value":"ember"}})",
      R"({"type":"deleteSlides","ids":[4]})",
  };
  // Runs the first one, two, three and then all four steps before the failure, so the rollback is
  // tried after each of them and a step that can't be undone shows up in the trace.
  for (std::size_t done = 1; done <= steps.size(); ++done) {
    SCOPED_TRACE(done);
    std::string text = R"({"type":"compound","commands":[)";
    // The comma can follow each step because the failing command comes last in the list.
    for (std::size_t i = 0; i < done; ++i) text += steps[i] + ",";
    text += R"({"type":"setNotes","slide":90,"notes":"fails"}]})";
    auto d = document_of(p);
    expect_refused(d, text, PriskError{PriskError::UnknownSlide{NodeId{90}}});
    // The picture's bytes have to go too, not just its shape: a rollback that left them would keep
    // media that nothing shows.
    EXPECT_EQ(d.presentation.media.size(), 0U);
  }
}

TEST(FrameKindsTest, SectionsAndShowSettings) {
  auto d = document_of(with_slides(3));
  auto& p = d.presentation;
  ASSERT_TRUE(p.add_section("A", std::nullopt).has_value());
  ASSERT_TRUE(p.add_section("B", NodeId{7}).has_value());

  auto checked = expect_applies(d, R"({"type":"restoreSections","sections":[{"name":"All","slideIds":[1,4,7]}]})");
  ASSERT_TRUE(checked);
  ASSERT_TRUE(checked->patch.sections);
  EXPECT_EQ(checked->patch.sections->size(), 1u);
  // Slide 4 is in no section here. An empty list is accepted further down, as it means a
  // presentation without sections.
  expect_refused(d, R"({"type":"restoreSections","sections":[{"name":"All","slideIds":[1,7]}]})",
                 invalid_command("invalid sections: sections must hold every slide once, in slide order"));
  EXPECT_TRUE(expect_applies(d, R"({"type":"restoreSections","sections":[]})"));

  p.custom_shows = {{3, "Short", {NodeId{4}}}};
  checked = expect_applies(d, R"({"type":"setShowSettings","settings":{"customShow":3,"loop":true}})");
  ASSERT_TRUE(checked && checked->patch.show_settings);
  EXPECT_EQ(p.show_settings.custom_show, 3u);
  // Show 3 is the only one there is, so the settings can't choose 7. A show must exist before
  // settings from a request may name it.
  expect_refused(d, R"({"type":"setShowSettings","settings":{"customShow":7}})",
                 invalid_command("unknown custom show 7"));

  // Names are compared without surrounding blanks and without regard to case, so "Short" and "
  // short " are the same. The message quotes the trimmed form.
  expect_refused(d, R"({"type":"setCustomShows","shows":[{"id":1,"name":"Short"},{"id":2,"name":" short "}]})",
                 invalid_command("custom show name \"short\" is used twice"));
  // Dropping the show in use clears the settings' choice; the inverse restores both.
  checked = expect_applies(d, R"({"type":"setCustomShows","shows":[]})");
  ASSERT_TRUE(checked);
  EXPECT_FALSE(p.show_settings.custom_show);
  EXPECT_TRUE(checked->patch.custom_shows && checked->patch.show_settings);
  // Two things changed, the shows and the settings, so the inverse is a compound that puts back
  // both.
  EXPECT_EQ(checked->inverse.kind(), prisk_core::command::Kind::Compound);
}

TEST(FrameRepairsTest, ShowsListingGoneSlidesAreRepairedAndRestoredOnUndo) {
  auto d = document_of(with_slides(3));
  auto& p = d.presentation;
  // As a file may bring it: a show naming slide 40, which is gone, and settings using it.
  p.custom_shows = {{3, "Short", {NodeId{4}, NodeId{40}}}};
  p.show_settings.custom_show = 3;
  // The command touches just the settings, but the frame also takes the gone slide 40 out of the
  // show, and the patch has to carry the shows for that reason.
  auto checked = expect_applies(d, R"({"type":"setShowSettings","settings":{"customShow":3,"loop":true}})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(p.custom_shows[0].slide_ids, (std::vector<NodeId>{NodeId{4}}));
  EXPECT_TRUE(checked->patch.custom_shows);
  // A compound runs its steps in order, so on undo the shows are put back before the final step
  // writes the settings that name show 3.
  const auto& steps = std::get<prisk_core::command::Compound>(checked->inverse).commands;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].kind(), prisk_core::command::Kind::SetCustomShows);
  EXPECT_EQ(steps[2].kind(), prisk_core::command::Kind::SetShowSettings);
}

TEST(FrameRepairsTest, ShowsPutBackByUndoAreRepairedByTheNextEdit) {
  auto d = document_of(with_slides(3));
  auto& p = d.presentation;
  p.custom_shows = {{3, "Short", {NodeId{4}, NodeId{40}}}};
  // Replacing the shows and undoing that puts the file's shows back as they were, gone slide and all.
  auto shows = d.apply(command_of(R"({"type":"setCustomShows","shows":[]})"), Run::Command);
  ASSERT_TRUE(shows.has_value());
  // The undo brings slide 40 back into the list, hence the two ids below: a replay restores what
  // was there and doesn't repair it.
  ASSERT_TRUE(d.apply(*shows->inverse, Run::Undo).has_value());
  ASSERT_EQ(p.custom_shows[0].slide_ids.size(), 2u);
  // An edit that leaves the slide list alone still repairs them.
  auto moved =
      d.apply(command_of(R"({"type":"setTransform","shapes":[[2,{"x":0,"y":0,"w":100,"h":100}]]})"), Run::Command);
  ASSERT_TRUE(moved.has_value()) << moved.error().message();
  EXPECT_EQ(p.custom_shows[0].slide_ids, (std::vector<NodeId>{NodeId{4}}));
  EXPECT_TRUE(moved->patch.custom_shows);
}

TEST(FrameRepairsTest, ReplaysInstallValuesTheChecksWouldRefuse) {
  auto d = document_of(with_slides(2));
  auto& p = d.presentation;
  // Names equal only beyond ASCII case, and settings naming a show the reader dropped.
  p.custom_shows = {{1, "Ärger", {}}, {2, "ärger", {}}};
  p.show_settings.custom_show = 9;
  const auto file = p;
  auto shows = d.apply(command_of(R"({"type":"setCustomShows","shows":[]})"), Run::Command);
  ASSERT_TRUE(shows.has_value());
  auto undone = d.apply(*shows->inverse, Run::Undo);
  ASSERT_TRUE(undone.has_value()) << undone.error().message();
  EXPECT_TRUE(same_but_counter(file, p));
  // The same command from a request is refused.
  expect_refused(d, *shows->inverse, invalid_command("custom show name \"ärger\" is used twice"));
}

TEST(FrameRepairsTest, RestoresFromARequestMustLeaveALoadableDocument) {
  auto d = document_of(with_slides(3));
  const auto& p = d.presentation;
  Slide twice = *p.slide(NodeId{4});
  // The slide is fine taken alone; the clash is with slide 1. The check therefore has to look at
  // the whole document after the restore. Inside a compound it refuses the valid first step along
  // with it.
  twice.shapes.push_back(rectangle(2, 0, 0));  // slide 1's title id
  const PriskCommand restore = prisk_core::command::RestoreSlideContent{{twice}};
  expect_refused(d, restore, invalid_command("node id 2 is used twice"));
  expect_refused(d, PriskCommand(prisk_core::command::Compound{{restore_title(p, "fine"), restore}}),
                 invalid_command("node id 2 is used twice"));

  Slide unknown_layout = *p.slide(NodeId{4});
  unknown_layout.layout = model_prisk::layout::CustomLayout{"Gone"};
  auto broken = d.apply(PriskCommand(prisk_core::command::RestoreSlideContent{{unknown_layout}}), Run::Command);
  ASSERT_FALSE(broken.has_value());
  // The same fault in a presentation that arrives whole is reported as InvalidDocument. Here it
  // came with a request, so the command is to blame.
  EXPECT_TRUE(std::holds_alternative<PriskError::InvalidCommand>(broken.error().kind));

  // The engine's own replays are taken as they come.
  EXPECT_TRUE(d.apply(restore, Run::Undo).has_value());
}

TEST(FollowConnectorsTest, OnlyConnectorsOfChangedShapesAreRerouted) {
  Slide old_slide;
  old_slide.id = NodeId{1};
  // Connector 20 joins 10 to 11, 21 joins 10 to 12 and 22 joins 11 to 12. Each rectangle thus has
  // two connectors, and changing one must leave the third alone.
  old_slide.shapes = {rectangle(10, 0, 0),
                      rectangle(11, 5000, 3000),
                      rectangle(12, 0, 6000),
                      connector(20, Transform{1000, 500, 4000, 2500}, 10, 11),
                      connector(21, Transform{500, 1000, 10, 5000}, 10, 12),
                      connector(22, Transform{5500, 4000, 100, 2000}, 11, 12)};
  struct Case {
    const char* what;
    void (*edit)(Slide&);
    std::vector<std::uint64_t> rerouted;  // connectors whose frame changed
    std::vector<std::uint64_t> detached;  // connectors that let go of both ends
  };
  // What counts is the frame, so a new name reroutes nothing. A connector dragged by itself keeps
  // its new place and lets go of both ends. When 10, 11 and connector 20 move together, 20 already
  // fits and stays attached, while 21 and 22 each have one end on a moved shape and are rerouted.
  const std::vector<Case> cases{
      {"a moved rectangle", [](Slide& s) { s.shapes[0].transform.x += 300; }, {20, 21}, {}},
      {"a resized rectangle", [](Slide& s) { s.shapes[2].transform.w = 3000; }, {21, 22}, {}},
      {"text only", [](Slide& s) { s.shapes[0].name = "renamed"; }, {}, {}},
      {"a connector dragged alone", [](Slide& s) { s.shapes[3].transform.x += 500; }, {}, {20}},
      {"a connector moved with its shapes",
       [](Slide& s) {
         for (std::size_t i : {0u, 1u, 3u}) s.shapes[i].transform.x += 500;
       },
       {21, 22},
       {}},
  };
  for (const auto& c : cases) {
    Slide s = old_slide;
    c.edit(s);
    // The comparison is with the slide after the edit, not with the old one. Otherwise the frame
    // that a case moves itself would count as rerouted.
    const Slide edited = s;
    prisk_core::doc::follow_connectors(old_slide, s);
    for (std::uint64_t id : {20u, 21u, 22u}) {
      const bool rerouted = s.find_shape(NodeId{id})->transform != edited.find_shape(NodeId{id})->transform;
      EXPECT_EQ(rerouted, std::ranges::count(c.rerouted, id) == 1) << c.what << ", connector " << id;
      const auto& conn = connector_in(s, id);
      const bool loose = !conn.start && !conn.end;
      EXPECT_EQ(loose, std::ranges::count(c.detached, id) == 1) << c.what << ", connector " << id;
    }
  }

  // A deleted shape lets go of the ends attached to it, and only those.
  Slide s = old_slide;
  // Index 1 is rectangle 11, which is the end of connector 20 and the start of connector 22.
  // Connector 21 doesn't touch it and must stay exactly as it was.
  s.shapes.erase(s.shapes.begin() + 1);
  prisk_core::doc::follow_connectors(old_slide, s);
  EXPECT_TRUE(connector_in(s, 20).start && !connector_in(s, 20).end);
  EXPECT_TRUE(!connector_in(s, 22).start && connector_in(s, 22).end);
  EXPECT_EQ(connector_in(s, 21), connector_in(old_slide, 21));
}

TEST(FollowConnectorsTest, ThroughAScopeTheInverseRestoresBoth) {
  auto d = document_of(with_slides(1));
  auto& slide = d.presentation.slides[0];
  slide.shapes = {rectangle(10, 0, 0), rectangle(11, 5000, 3000),
                  connector(20, Transform{1000, 500, 4000, 2500}, 10, 11)};
  const auto before = d.presentation;
  Changes changes;
  // Only shape 11 is edited, but the scope reroutes connector 20 as part of the same step. Its
  // inverse has to restore the connector too, although the connector was not in the list of
  // shapes.
  auto inverse = d.edit_shapes(std::vector<NodeId>{NodeId{11}}, changes, [](Shape& s) -> Result<void> {
    s.transform.y += 2000;
    return {};
  });
  ASSERT_TRUE(inverse.has_value());
  // Shape 2 in the list is connector 20. Without this check the test would also pass if the scope
  // never rerouted anything.
  EXPECT_NE(d.presentation.slides[0].shapes[2].transform, before.slides[0].shapes[2].transform);
  ASSERT_TRUE(d.apply(*inverse, Run::Undo).has_value());
  EXPECT_TRUE(same_but_counter(before, d.presentation));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
