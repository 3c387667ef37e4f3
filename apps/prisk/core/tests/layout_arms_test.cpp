// The layout commands of the primary design: names and places of new layouts, new ids in a copy,
// the slide checks across designs, and renaming with its slides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::design::Design;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;

// Applies the add, duplicate, delete and rename layout commands to a document and checks the
// layout list, the slides, the patch and the inverse. Several tests send a series of commands to
// one document, so later expectations build on the layouts that earlier steps left. with_agenda
// supplies the harder start, where a primary and an extra design hold a layout with the same key
// and slides use both. The last test checks the name picker directly, without a command.
std::vector<std::string> keys(const Presentation& p) {
  std::vector<std::string> out;
  for (const auto& layout : p.layouts) out.push_back(layout.kind.key());
  return out;
}

// Two slides of the primary design and one of an extra design, all on a custom layout "Agenda"
// that both designs have.
Presentation with_agenda() {
  Presentation p = with_slides(3);
  Layout agenda = Layout::from_master(LayoutKind::custom("Agenda"), p.master, p.slide_size.width, p.slide_size.height);
  // With no name of its own, a layout is shown under the name in its kind, here "Agenda".
  agenda.name.clear();
  p.layouts.push_back(agenda);
  // Pushed twice, then the second copy becomes "Other". The primary list therefore ends with
  // Agenda, Other, and the tests find them by counting from the end.
  p.layouts.push_back(agenda);
  p.layouts.back().kind = LayoutKind::custom("Other");
  p.designs.push_back(Design{1, p.master, {agenda}, p.theme});
  for (auto& slide : p.slides) slide.layout = LayoutKind::custom("Agenda");
  // Only the third slide moves to the extra design. The first two name no design and so belong to
  // the primary one.
  p.slides[2].design = 1;
  return p;
}

TEST(AddLayoutTest, NamesAreTakenAsSentAndOnlyCustomOnesCount) {
  auto d = document_of(with_slides(1));
  const std::size_t count = d.presentation.layouts.size();
  // A built-in layout already shows this name, but only custom names block a new one. The same
  // command is refused further down, once this custom layout exists.
  auto checked = expect_applies(d, R"({"type":"addLayout","name":"Title Slide"})");
  ASSERT_TRUE(checked);
  const Layout& added = d.presentation.layouts.back();
  EXPECT_EQ(d.presentation.layouts.size(), count + 1);
  EXPECT_EQ(added.kind, LayoutKind::custom("Title Slide"));
  EXPECT_EQ(added.name, "");
  // A title and no other content placeholder (date, footer and slide number as every layout has).
  ASSERT_FALSE(added.placeholders.empty());
  EXPECT_EQ(added.placeholders[0].kind, model_prisk::layout::PlaceholderKind::Title);
  // Compares by enumerator order: a kind declared before DateTime fails. Reordering
  // PlaceholderKind would change what this accepts.
  for (std::size_t i = 1; i < added.placeholders.size(); ++i)
    EXPECT_GE(added.placeholders[i].kind, model_prisk::layout::PlaceholderKind::DateTime);
  // The patch carries the complete layout list, not just the new entry.
  EXPECT_EQ(checked->patch.layouts, std::optional(d.presentation.layouts));

  // Outer spaces are kept here, whereas renaming trims them.
  ASSERT_TRUE(expect_applies(d, R"({"type":"addLayout","name":" Agenda "})"));
  EXPECT_EQ(d.presentation.layouts.back().kind, LayoutKind::custom(" Agenda "));
  expect_refused(d, R"({"type":"addLayout","name":"Title Slide"})",
                 invalid_command("layout name \"Title Slide\" is empty or taken"));
  expect_refused(d, R"({"type":"addLayout","name":""})", invalid_command("layout name \"\" is empty or taken"));
}

TEST(DuplicateLayoutTest, CopiesGoRightAfterTheSourceUnderTheFirstFreeNumber) {
  auto d = document_of(with_slides(1));
  // The steps build on one another. The second copy of "title" finds 1_ taken, becomes 2_ and
  // lands directly after the source, ahead of the first copy. Copying "1_Title Slide" puts a new
  // prefix before the whole name, giving "1_1_Title Slide".
  const std::vector<std::pair<std::string, std::vector<std::string>>> steps{
      {"title", {"title", "custom:1_Title Slide", "titleContent"}},
      {"title", {"title", "custom:2_Title Slide", "custom:1_Title Slide", "titleContent"}},
      {"custom:1_Title Slide",
       {"title", "custom:2_Title Slide", "custom:1_Title Slide", "custom:1_1_Title Slide", "titleContent"}},
  };
  for (const auto& [source, expected] : steps) {
    SCOPED_TRACE(source);
    ASSERT_TRUE(expect_applies(d, R"({"type":"duplicateLayout","layout":")" + source + R"("})"));
    auto got = keys(d.presentation);
    // Keeps only the head of the list for comparison. A list that is too short would be padded
    // with empty strings and fail.
    got.resize(expected.size());
    EXPECT_EQ(got, expected);
  }
  EXPECT_EQ(d.presentation.layouts[1].name, "");
  expect_refused(d, R"({"type":"duplicateLayout","layout":"custom:Gone"})",
                 invalid_command("unknown layout custom:Gone"));
}

TEST(DuplicateLayoutTest, TheCopysShapesGetNewIdsAndKeepTheirConnections) {
  Presentation p = with_slides(1);
  const std::uint64_t top = p.next_id;
  // Index 5 is the titleOnly layout duplicated below, so its copy appears at index 6. One
  // connector end is tied to a shape inside the group, which tests that nested ids are followed.
  p.layouts[5].shapes = {rectangle(top, 0, 0), group(top + 1, {rectangle(top + 2, 5000, 0)}),
                         connector(top + 3, Transform{1000, 0, 4000, 0}, top, top + 2)};
  // The shapes took the ids top to top + 3 by hand, so the counter must be moved past them or new
  // ids would collide.
  p.next_id = top + 4;
  auto d = document_of(p);
  ASSERT_TRUE(expect_applies(d, R"({"type":"duplicateLayout","layout":"titleOnly"})"));
  const auto& copy = d.presentation.layouts[6];
  ASSERT_EQ(copy.kind, LayoutKind::custom("1_Title Only"));
  const auto source_ids = prisk_core::doc::shape_ids(d.presentation.layouts[5].shapes);
  const auto copy_ids = prisk_core::doc::shape_ids(copy.shapes);
  ASSERT_EQ(copy_ids.size(), 4u);
  for (NodeId id : copy_ids) {
    EXPECT_GE(id.value, top + 4);
    EXPECT_EQ(std::ranges::count(source_ids, id), 0);
  }
  // copy_ids lists the rectangle, the group, the group's child and the connector, so index 2 is
  // the nested rectangle.
  const auto& c = std::get<model_prisk::connector::Connector>(copy.shapes[2].kind);
  EXPECT_EQ(c.start->shape, copy_ids[0]);
  EXPECT_EQ(c.end->shape, copy_ids[2]);
  EXPECT_FALSE(copy.shapes[0].name.empty());
}

TEST(DeleteLayoutTest, ALayoutAnySlideUsesStays) {
  Presentation p = with_agenda();
  p.designs[0].layouts.push_back(p.layouts.back());  // "Other" in the extra design too
  // The extra design needs its own "Other" before this slide can use it. No primary slide uses
  // "Other", yet deleting it from the primary design is still refused.
  p.slides[2].layout = LayoutKind::custom("Other");
  auto d = document_of(p);
  // The last row differs from "Agenda" only in case and is unknown, so keys are matched
  // case-sensitively.
  const std::vector<std::pair<std::string, std::string>> refused{
      {"custom:Agenda", "layout custom:Agenda is used by slides"},
      {"custom:Other", "layout custom:Other is used by slides"},  // only the extra design's slide
      {"custom:agenda", "unknown layout custom:agenda"},
  };
  for (const auto& [kind, error] : refused)
    expect_refused(d, R"({"type":"deleteLayout","layout":")" + kind + R"("})", invalid_command(error));
  // Built-in layouts can be deleted too when no slide uses them, after which the lookup returns
  // null.
  ASSERT_TRUE(expect_applies(d, R"({"type":"deleteLayout","layout":"blank"})"));
  EXPECT_EQ(d.presentation.layout(BuiltinLayout::Blank), nullptr);
}

TEST(RenameLayoutTest, BuiltinLayoutsTakeAnyNameAndNoSlideChanges) {
  // Each pair is the name sent and the name stored. Names are trimmed first; the layout's default
  // name or nothing at all is stored as empty. "Title Slide" is accepted although another built-in
  // shows it.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Two Content", ""}, {" \t ", ""}, {" Pair ", "Pair"}, {"Title Slide", "Title Slide"}};
  for (const auto& [name, own] : cases) {
    SCOPED_TRACE(name);
    Presentation p = with_slides(2);
    // Starts from a stored name, so an empty result proves that the name was cleared and not just
    // never set.
    p.layout_mut(BuiltinLayout::TwoContent)->name = "Old";
    auto d = document_of(p);
    auto checked = expect_applies(d, prisk_core::command::RenameLayout{BuiltinLayout::TwoContent, name});
    ASSERT_TRUE(checked);
    EXPECT_EQ(d.presentation.layout(BuiltinLayout::TwoContent)->name, own);
    EXPECT_EQ(d.presentation.slides, p.slides);
    EXPECT_TRUE(checked->patch.slides.empty());
  }
}

TEST(RenameLayoutTest, ACustomLayoutTakesItsPrimarySlidesAlong) {
  auto d = document_of(with_agenda());
  auto checked = expect_applies(d, R"({"type":"renameLayout","layout":"custom:Agenda","name":"  Plan "})");
  ASSERT_TRUE(checked);
  const auto& p = d.presentation;
  // Agenda was second from the end, so the renamed layout has kept its place in the list.
  EXPECT_EQ(p.layouts[p.layouts.size() - 2].kind, LayoutKind::custom("Plan"));
  EXPECT_EQ(p.slides[0].layout, LayoutKind::custom("Plan"));
  EXPECT_EQ(p.slides[1].layout, LayoutKind::custom("Plan"));
  // The extra design still has its own "Agenda", and its slide keeps it.
  EXPECT_EQ(p.slides[2].layout, LayoutKind::custom("Agenda"));
  // validate returns a problem if it finds one; no value means that every check passed.
  EXPECT_FALSE(p.validate().has_value());
  EXPECT_EQ(checked->patch.slides.size(), 2u);
  // The inverse restores the content of the two renamed slides first and the design second. The
  // extra design's slide was not touched and is not in it.
  const auto& steps = std::get<prisk_core::command::Compound>(checked->inverse).commands;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(std::get<prisk_core::command::RestoreSlideContent>(steps[0]).slides.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<prisk_core::command::RestoreDesign>(steps[1]));
}

TEST(RenameLayoutTest, CustomNamesMustBeNewAndFree) {
  auto d = document_of(with_agenda());
  const auto before = d.presentation;
  // Trimmed, this is the name the layout already has. The command succeeds with an inverse, but
  // the patch is empty and the presentation unchanged.
  auto same = d.apply(command_of(R"({"type":"renameLayout","layout":"custom:Agenda","name":" Agenda"})"),
                      app_common::host::Run::Command);
  ASSERT_TRUE(same.has_value());
  EXPECT_TRUE(same->inverse.has_value());
  EXPECT_EQ(same->patch, PriskPatch{});
  EXPECT_EQ(d.presentation, before);

  // A blank name clears a built-in layout's name, but a custom layout has no default to fall back
  // on.
  expect_refused(d, R"({"type":"renameLayout","layout":"custom:Agenda","name":" "})",
                 invalid_command("a layout needs a name"));
  // Trimming comes before the check for a taken name, so the error quotes "Other" without the
  // space.
  expect_refused(d, R"({"type":"renameLayout","layout":"custom:Agenda","name":"Other "})",
                 invalid_command("layout name \"Other\" is taken"));
  expect_refused(d, R"({"type":"renameLayout","layout":"custom:None","name":"X"})",
                 invalid_command("unknown layout custom:None"));
}

TEST(UniqueCustomTest, TheDisplayNameOrTheFirstFreeNumberedOne) {
  Presentation p = with_agenda();
  // Adds a layout with two different names: "Other 2" in its kind and "Agenda 2" for display. Both
  // must count as taken.
  p.layouts.push_back(p.layouts.back());
  p.layouts.back().kind = LayoutKind::custom("Other 2");
  p.layouts.back().name = "Agenda 2";  // taken by its display name
  const auto d = document_of(p);
  const auto named = [](std::string name, LayoutKind kind = BuiltinLayout::Blank) {
    Layout l;
    l.kind = std::move(kind);
    l.name = std::move(name);
    return l;
  };
  // Agenda and Other each skip 2 and get 3, because the layout added above holds both numbers.
  // Built-in names count here, unlike in addLayout, so "Title Slide" gets 2. An empty name falls
  // back to the kind's, giving "Blank 2", and if that is blank as well the result is "Custom
  // Layout".
  const std::vector<std::pair<Layout, std::string>> cases{
      {named(" Fresh "), "Fresh"}, {named("", LayoutKind::custom("Agenda")), "Agenda 3"},
      {named("Other"), "Other 3"}, {named("Title Slide"), "Title Slide 2"},
      {named(""), "Blank 2"},      {named(" ", LayoutKind::custom(" ")), "Custom Layout"},
  };
  for (const auto& [layout, name] : cases) EXPECT_EQ(d.unique_custom(layout), name) << layout.display_name();
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
