// The section commands and the view properties: what each leaves behind, its refusals, and undo
// and redo through the command helper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using app_common::host::Run;
using model_prisk::section::Section;
using prisk_core::command::Kind;

// Slides 1, 4, 7, 10 in sections as listed, by slide count: {2, 1, 1} is [1,4] [7] [10].
Presentation sectioned(std::vector<std::size_t> counts) {
  Presentation p = with_slides(4);
  std::size_t at = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    Section s{"S" + std::to_string(i), {}};
    for (std::size_t n = 0; n < counts[i]; ++n) s.slide_ids.push_back(p.slides[at++].id);
    p.sections.push_back(std::move(s));
  }
  return p;
}

std::vector<NodeId> slide_order(const Presentation& p) { return prisk_core::doc::slide_ids(p); }

std::vector<NodeId> ids(std::initializer_list<std::uint64_t> values) {
  std::vector<NodeId> out;
  for (auto v : values) out.push_back(NodeId{v});
  return out;
}

struct SectionCase {
  const char* what;
  std::vector<std::size_t> counts;  // the sections before, {} for none
  const char* command;
  std::vector<Section> sections;  // after
  std::vector<NodeId> slides;     // the slide order after
};

TEST(SectionCommandsTest, EachKindLeavesSectionsAndSlides) {
  const std::vector<NodeId> all = ids({1, 4, 7, 10});
  const std::vector<SectionCase> cases{
      {"added without a first slide, after a default section of all",
       {},
       R"({"type":"addSection","name":"Intro"})",
       {{"Default Section", all}, {"Intro", {}}},
       all},
      {"added at the second slide",
       {},
       R"({"type":"addSection","name":"New","firstSlide":4})",
       {{"Default Section", ids({1})}, {"New", ids({4, 7, 10})}},
       all},
      {"added at the first slide", {}, R"({"type":"addSection","name":"New","firstSlide":1})", {{"New", all}}, all},
      {"added with an empty name, cutting a section",
       {3, 1},
       R"({"type":"addSection","name":"","firstSlide":4})",
       {{"S0", ids({1})}, {"", ids({4, 7})}, {"S1", ids({10})}},
       all},
      {"renamed",
       {2, 2},
       R"({"type":"renameSection","index":1,"name":"  Late "})",
       {{"S0", ids({1, 4})}, {"  Late ", ids({7, 10})}},
       all},
      {"removed keeping its slides, which join the one before",
       {2, 1, 1},
       R"({"type":"removeSection","index":1,"keepSlides":true})",
       {{"S0", ids({1, 4, 7})}, {"S2", ids({10})}},
       all},
      {"the only one removed keeping its slides",
       {4},
       R"({"type":"removeSection","index":0,"keepSlides":true})",
       {},
       all},
      {"moved from first to last, the slides following",
       {2, 1, 1},
       R"({"type":"moveSection","index":0,"toIndex":2})",
       {{"S1", ids({7})}, {"S2", ids({10})}, {"S0", ids({1, 4})}},
       ids({7, 10, 1, 4})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = document_of(c.counts.empty() ? with_slides(4) : sectioned(c.counts));
    auto checked = expect_applies(d, c.command);
    ASSERT_TRUE(checked);
    EXPECT_EQ(d.presentation.sections, c.sections);
    EXPECT_EQ(slide_order(d.presentation), c.slides);
    EXPECT_TRUE(checked->patch.sections);
  }
}

TEST(SectionCommandsTest, MovingIsUndoneByTheOppositeMove) {
  auto d = document_of(sectioned({2, 1, 1}));
  auto checked = expect_applies(d, R"({"type":"moveSection","index":0,"toIndex":2})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->inverse, command_of(R"({"type":"moveSection","index":2,"toIndex":0})"));
}

TEST(SectionCommandsTest, Refusals) {
  const struct {
    std::vector<std::size_t> counts;
    const char* command;
    const char* error;
  } cases[] = {
      {{}, R"({"type":"addSection","name":"X","firstSlide":99})", "unknown slide NodeId(99)"},
      {{2, 2}, R"({"type":"renameSection","index":2,"name":"X"})", "no section 2"},
      {{2, 2}, R"({"type":"removeSection","index":2,"keepSlides":false})", "invalid sections: no section 2"},
      {{}, R"({"type":"removeSection","index":0,"keepSlides":true})", "invalid sections: no section 0"},
      {{2, 2}, R"({"type":"moveSection","index":0,"toIndex":2})", "invalid sections: section index out of range 0..2"},
      {{2, 2}, R"({"type":"moveSection","index":2,"toIndex":0})", "invalid sections: section index out of range 0..2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto d = document_of(c.counts.empty() ? with_slides(4) : sectioned(c.counts));
    expect_refused(d, c.command, invalid_command(c.error));
  }
}

TEST(SectionCommandsTest, RemovingWithSlidesPutsThemBackBeforeTheSections) {
  auto d = document_of(sectioned({1, 2, 1}));
  auto checked = expect_applies(d, R"({"type":"removeSection","index":1,"keepSlides":false})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(slide_order(d.presentation), ids({1, 10}));
  EXPECT_EQ(d.presentation.sections, (std::vector<Section>{{"S0", ids({1})}, {"S2", ids({10})}}));
  const auto& steps = std::get<prisk_core::command::Compound>(checked->inverse).commands;
  ASSERT_EQ(steps.size(), 2u);
  const auto& restored = std::get<prisk_core::command::RestoreSlides>(steps[0]).slides;
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_EQ(restored[0].first, 1u);
  EXPECT_EQ(restored[0].second.id, NodeId{4});
  EXPECT_EQ(restored[1].first, 2u);
  EXPECT_EQ(steps[1].kind(), Kind::RestoreSections);
  EXPECT_EQ(checked->patch.deleted_slides, ids({4, 7}));
}

// Deleted slides leave the custom shows in the same command, and undo gives the shows back with
// them only after the slides and sections are back; later commands then find nothing to repair.
TEST(SectionCommandsTest, RemovingSlidesDropsThemFromCustomShows) {
  auto d = document_of(sectioned({1, 2, 1}));
  auto& p = d.presentation;
  p.custom_shows = {{3, "Short", ids({4, 10})}, {5, "Gone", ids({7})}};
  p.show_settings.custom_show = 3;
  const auto before = p;
  auto checked = expect_applies(d, R"({"type":"removeSection","index":1,"keepSlides":false})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(p.custom_shows[0].slide_ids, ids({10}));
  EXPECT_TRUE(p.custom_shows[1].slide_ids.empty());
  EXPECT_TRUE(checked->patch.custom_shows);
  const auto& steps = std::get<prisk_core::command::Compound>(checked->inverse).commands;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].kind(), Kind::RestoreSlides);
  EXPECT_EQ(steps[1].kind(), Kind::RestoreSections);
  EXPECT_EQ(steps[2].kind(), Kind::SetCustomShows);
  EXPECT_EQ(steps[3].kind(), Kind::SetShowSettings);

  // A later command has nothing to repair; undoing both gives the shows back whole.
  auto later = d.apply(command_of(R"({"type":"setShowSettings","settings":{"customShow":5}})"), Run::Command);
  ASSERT_TRUE(later.has_value()) << later.error().message();
  EXPECT_EQ(later->inverse->kind(), Kind::SetShowSettings);
  ASSERT_TRUE(d.apply(*later->inverse, Run::Undo).has_value());
  auto undone = d.apply(checked->inverse, Run::Undo);
  ASSERT_TRUE(undone.has_value()) << undone.error().message();
  EXPECT_TRUE(same_but_counter(before, p));
}

TEST(ViewPropsCommandTest, ChecksNewViewsAndGivesBackAFilesViewUnchecked) {
  auto d = document_of(with_slides(1));
  // As a file may bring it: a guide beyond the editor's range.
  d.presentation.view.guides = {{model_prisk::view::GuideOrient::Horizontal, 70000000, std::nullopt}};
  auto checked =
      expect_applies(d, R"({"type":"setViewProps","view":{"zoom":120,"guides":[{"orient":"vertical","pos":-60000000,)"
                        R"("color":"00ff00"}]}})");
  ASSERT_TRUE(checked);
  EXPECT_TRUE(checked->patch.view);
  EXPECT_EQ(d.presentation.view.zoom, 120u);

  const struct {
    const char* view;
    const char* error;
  } refused[] = {
      {R"({"zoom":5})", "zoom 5 % out of range"},
      {R"({"guides":[{"orient":"vertical","pos":60000001}]})", "guide position 60000001 out of range"},
      {R"({"notesGuides":[{"orient":"vertical","pos":0,"color":"red"}]})", "guide colour \"red\" is not RRGGBB"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.view);
    expect_refused(d, std::string(R"({"type":"setViewProps","view":)") + c.view + "}", invalid_command(c.error));
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
