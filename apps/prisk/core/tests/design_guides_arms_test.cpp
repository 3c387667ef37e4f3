// The drawing guides of the master and of a layout: which list changes, what undo gives back, and
// the rules a new guide list obeys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::view::Guide;
using model_prisk::view::GuideOrient;

// Both arguments are pasted in unquoted and unescaped, so they have to be complete JSON texts
// themselves: an object for the target, an array for the list.
std::string guides(const std::string& target, const std::string& list) {
  return R"({"type":"setDesignGuides","target":)" + target + R"(,"guides":)" + list + "}";
}

TEST(DesignGuidesCommandTest, TheTargetsListIsReplaced) {
  // The positions lie exactly on the limits that Refusals oversteps by one, so both ends count as
  // in range. The mixed-case colour has to come back unchanged, and the second guide has none.
  // This list and edge_json describe the same guides and have to change together.
  const std::vector<Guide> edge{{GuideOrient::Horizontal, 60000000, "A0b0C0"}, {GuideOrient::Vertical, -60000000, {}}};
  const std::string edge_json =
      R"([{"orient":"horizontal","pos":60000000,"color":"A0b0C0"},{"orient":"vertical","pos":-60000000}])";
  // The flag says which list should change; the other list has to stay as it was.
  const struct {
    const char* target;
    bool master;
  } cases[] = {{R"({"kind":"master"})", true}, {R"({"kind":"layout","value":"titleOnly"})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    auto d = document_of(with_slides(1));
    auto& p = d.presentation;
    auto& title_only = *p.layout_mut(model_prisk::layout::BuiltinLayout::TitleOnly);
    // The layout starts with a guide of its own, so a list left alone can be told from one that
    // was emptied.
    title_only.guides = {{GuideOrient::Vertical, 5, {}}};
    const auto layout_before = title_only.guides;
    auto checked = expect_applies(d, guides(c.target, edge_json));
    ASSERT_TRUE(checked);
    // With the layout as target the master's list is expected to be empty, which is how it starts
    // in this fixture.
    EXPECT_EQ(p.master.guides, c.master ? edge : std::vector<Guide>{});
    EXPECT_EQ(p.layout(model_prisk::layout::BuiltinLayout::TitleOnly)->guides, c.master ? layout_before : edge);
    // Whichever target was edited, undo is a RestoreDesign and the patch carries both the master
    // and the layouts.
    EXPECT_EQ(checked->inverse.kind(), prisk_core::command::Kind::RestoreDesign);
    EXPECT_TRUE(checked->patch.master && checked->patch.layouts);
  }
}

TEST(DesignGuidesCommandTest, Refusals) {
  // The first two positions are one step past the limits, 60000001 and -60000001, and "12345" is
  // one digit short of RRGGBB. The last case sends an empty list, so the unknown layout is the one
  // thing left to refuse.
  const struct {
    std::string command;
    const char* error;
  } cases[] = {
      {guides(R"({"kind":"master"})", R"([{"orient":"vertical","pos":60000001}])"),
       "guide position 60000001 out of range"},
      {guides(R"({"kind":"layout","value":"title"})", R"([{"orient":"vertical","pos":-60000001}])"),
       "guide position -60000001 out of range"},
      {guides(R"({"kind":"master"})", R"([{"orient":"vertical","pos":0,"color":"12345"}])"),
       "guide colour \"12345\" is not RRGGBB"},
      {guides(R"({"kind":"layout","value":"custom:Mine"})", "[]"), "unknown layout custom:Mine"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto d = document_of(with_slides(1));
    expect_refused(d, c.command, invalid_command(c.error));
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
