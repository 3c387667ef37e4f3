// The theme commands, the design snapshot and "restoreDesign", and the lookup of a primary layout.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "model_prisk/themes/builtin_theme.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::design::Design;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using prisk_core::command::RestoreDesign;

// The new presentation with one extra design, a copy of the primary one under id 1.
Presentation with_extra_design() {
  Presentation p = with_slides(2);
  // The extra design takes its copies before the rename on the next line, so afterwards only the
  // extra master is called "Extra" and the two designs can be told apart.
  p.designs.push_back(Design{1, p.master, p.layouts, p.theme});
  p.designs[0].master.name = "Extra";
  return p;
}

TEST(DesignSnapshotTest, CopiesAllFourPartsAndChangesNothing) {
  auto d = document_of(with_extra_design());
  // A full copy, compared below with plain equality and not with same_but_counter, so taking a
  // snapshot may not even move the id counter.
  const auto before = d.presentation;
  const RestoreDesign snapshot = d.design_snapshot();
  EXPECT_EQ(d.presentation, before);
  EXPECT_EQ(snapshot.theme, before.theme);
  EXPECT_EQ(snapshot.master, before.master);
  EXPECT_EQ(snapshot.layouts, before.layouts);
  // The snapshot's list of designs is optional and must be set here: RestoreDesign takes an absent
  // list as "keep the present ones", which could not bring back a removed design.
  EXPECT_EQ(snapshot.designs, std::optional(before.designs));
}

TEST(ThemeCommandsTest, ApplyThemeReplacesTheThemeAndOnlyABuiltinOneTheMasterBackground) {
  Presentation base = with_extra_design();
  // A background set by hand lets the test tell a kept background from a replaced one.
  base.master.background = model_prisk::shape::Fill(core_model::color::Rgb{1, 2, 3});
  const auto harbor = *model_prisk::themes::builtin_theme("harbor");
  // If the two backgrounds were equal, the check that a built-in theme replaces the master's
  // background would prove nothing.
  ASSERT_NE(harbor.background, base.master.background);
  // The custom theme differs from the built-in one in name only, so the differing background
  // result comes from how the theme was chosen: by name, or as a whole theme.
  model_prisk::theme::Theme custom = harbor.theme;
  custom.name = "Own";
  struct Case {
    prisk_core::command::ThemeChoice choice;
    model_prisk::theme::Theme theme;
    model_prisk::theme::Background background;
  };
  const std::vector<Case> cases{
      {std::string("harbor"), harbor.theme, harbor.background},
      {custom, custom, base.master.background},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theme.name);
    // Each case needs a fresh document, because expect_applies leaves the command's change in
    // place.
    auto d = document_of(base);
    auto checked = expect_applies(d, prisk_core::command::ApplyTheme{c.choice});
    ASSERT_TRUE(checked);
    const auto& p = d.presentation;
    EXPECT_EQ(p.theme, c.theme);
    EXPECT_EQ(p.master.background, c.background);
    // Putting the old background back into a copy and comparing the whole master shows that no
    // other part of it changed.
    auto master = p.master;
    master.background = base.master.background;
    EXPECT_EQ(master, base.master);
    EXPECT_EQ(p.layouts, base.layouts);
    EXPECT_EQ(p.designs, base.designs);
    EXPECT_EQ(p.slides, base.slides);
    EXPECT_EQ(checked->patch.theme, std::optional(c.theme));
  }
}

TEST(ThemeCommandsTest, Refusals) {
  auto d = document_of(with_extra_design());
  // One above the upper limit of six styles. The empty list in the cases below is one under the
  // lower limit.
  std::vector<model_prisk::theme::EffectStyle> seven(7);
  const std::vector<std::pair<PriskCommand, std::string>> cases{
      {prisk_core::command::ApplyTheme{std::string("Office")}, "unknown theme \"Office\""},
      {prisk_core::command::ApplyTheme{std::string("a\"b\\")}, "unknown theme \"a\\\"b\\\\\""},
      {prisk_core::command::SetThemeEffects{"None", {}}, "an effect scheme has 1\u20136 effect styles"},
      {prisk_core::command::SetThemeEffects{"Seven", seven}, "an effect scheme has 1\u20136 effect styles"},
  };
  for (const auto& [command, error] : cases) expect_refused(d, command, invalid_command(error));
}

TEST(ThemeCommandsTest, ColorsFontsAndEffectsReplaceTheirPartOnly) {
  const Presentation base = with_extra_design();
  core_model::color::ColorScheme colors;
  colors.name = "Warm";
  colors.colors[4] = {0x12, 0x34, 0x56};
  core_model::font::FontScheme fonts;
  fonts.name = "Serif";
  fonts.minor_latin = "Georgia";
  // Six styles is the largest number accepted, and the blank-name case below uses one, the
  // smallest.
  std::vector<model_prisk::theme::EffectStyle> six(6);
  // Builds the expected theme from a copy of the old one with a single change applied, so
  // comparing whole themes also proves that the other parts were kept.
  const auto expect_theme = [&](auto change) {
    auto theme = base.theme;
    change(theme);
    return theme;
  };
  struct Case {
    const char* name;
    PriskCommand command;
    model_prisk::theme::Theme theme;
  };
  // The name given with the effects is trimmed, and the ideographic space U+3000 and the tab count
  // as blanks. A name made only of spaces and a no-break space is empty after trimming, and then
  // the old name stays while the styles are still replaced.
  const std::vector<Case> cases{
      {"colors", prisk_core::command::SetThemeColors{colors}, expect_theme([&](auto& t) { t.colors = colors; })},
      {"fonts", prisk_core::command::SetThemeFonts{fonts}, expect_theme([&](auto& t) { t.fonts = fonts; })},
      {"effects, a name trimmed", prisk_core::command::SetThemeEffects{"\u3000 Subtle \t", six},
       expect_theme([&](auto& t) {
         t.format.effect_styles = six;
         // This is the name inside the theme's format part. The name of the theme itself must not
         // change.
         t.format.name = "Subtle";
       })},
      {"effects, a blank name keeps the old one", prisk_core::command::SetThemeEffects{" \u00a0 ", {{}}},
       expect_theme([&](auto& t) { t.format.effect_styles = {{}}; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = document_of(base);
    auto checked = expect_applies(d, c.command);
    ASSERT_TRUE(checked);
    EXPECT_EQ(d.presentation.theme, c.theme);
    EXPECT_EQ(d.presentation.master, base.master);
    EXPECT_EQ(d.presentation.layouts, base.layouts);
    EXPECT_EQ(d.presentation.designs, base.designs);
  }
}

TEST(RestoreDesignTest, InstallsTheDesignAndKeepsOrReplacesExtraDesigns) {
  const Presentation base = with_extra_design();
  // The id 7 differs from the existing extra design's 1, so the ids alone show which list is in
  // place afterwards.
  Design other{7, base.master, {}, base.theme};
  other.master.name = "Other";
  struct Case {
    const char* name;
    // Absent and empty mean different things: no value leaves the extra designs alone, an empty
    // list removes them all.
    std::optional<std::vector<Design>> designs;
    std::vector<std::uint32_t> ids_after;
  };
  const std::vector<Case> cases{
      {"absent keeps them", std::nullopt, {1}},
      {"empty removes them", std::vector<Design>{}, {}},
      {"a list replaces them", std::vector<Design>{other}, {7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = document_of(base);
    // Starting from the document's own snapshot keeps the restored design valid for the slides,
    // and only the parts changed below differ.
    RestoreDesign restore = d.design_snapshot();
    restore.theme.name = "Restored";
    restore.master.name = "Restored master";
    restore.layouts.pop_back();  // no slide uses the last layout
    restore.designs = c.designs;
    auto checked = expect_applies(d, restore);
    ASSERT_TRUE(checked);
    const auto& p = d.presentation;
    EXPECT_EQ(p.theme.name, "Restored");
    EXPECT_EQ(p.master.name, "Restored master");
    EXPECT_EQ(p.layouts.size(), base.layouts.size() - 1);
    std::vector<std::uint32_t> ids;
    for (const auto& design : p.designs) ids.push_back(design.id);
    EXPECT_EQ(ids, c.ids_after);
    EXPECT_EQ(p.slides, base.slides);
    // Undo's snapshot always names the extra designs, so it brings back the ones there were.
    EXPECT_EQ(std::get<RestoreDesign>(checked->inverse).designs, std::optional(base.designs));
    // The change record carries the master and the complete list of extra designs in all three
    // cases, even when the command named no designs and the list is unchanged.
    EXPECT_EQ(checked->patch.master, std::optional(p.master));
    EXPECT_EQ(checked->patch.designs, std::optional(p.designs));
  }
}

// Shapes come back here with ids above the counter, as high as counter + 90. Unless the counter is
// raised past them, a later insertion could receive an id that a master or layout already uses.
TEST(RestoreDesignTest, IdsThatCameBackAreNeverHandedOutAgain) {
  auto d = document_of(with_slides(1));
  const std::uint64_t counter = d.presentation.next_id;
  RestoreDesign restore = d.design_snapshot();
  restore.master.shapes.push_back(rectangle(counter + 50, 0, 0));
  // The child's id, counter + 70, is higher than its group's, so looking only at top-level shapes
  // would miss it.
  restore.layouts[3].shapes.push_back(group(counter + 60, {rectangle(counter + 70, 0, 0)}));
  // The copied master and layouts bring their shapes along, so the lines below replace those lists
  // to give the extra design ids of its own.
  Design extra{1, restore.master, restore.layouts, restore.theme};
  extra.master.shapes = {rectangle(counter + 80, 0, 0)};
  extra.layouts = {Layout{}};
  // The highest id of all sits in a layout of the extra design, so the final check passes only if
  // the counter takes that place into account.
  extra.layouts[0].shapes = {rectangle(counter + 90, 0, 0)};
  restore.designs = std::vector{extra};
  ASSERT_TRUE(expect_applies(d, restore));
  EXPECT_GT(d.presentation.next_id, counter + 90);
}

TEST(LayoutIndexTest, FirstLayoutOfTheKindElseUnknown) {
  std::vector<Layout> layouts = Presentation::create().layouts;
  // A second layout of the same kind at the end: the lookup for TitleContent must still give 1,
  // the first match.
  layouts.push_back(layouts[1]);
  layouts.push_back(Layout{});
  layouts.back().kind = LayoutKind::custom("Agenda");
  struct Case {
    LayoutKind kind;
    std::optional<std::size_t> index;
    const char* error;
  };
  // Custom names are case-sensitive, so "agenda" does not find "Agenda". A custom "title" is not
  // the built-in title layout either, and the "custom:" prefix in the message keeps the two apart.
  const std::vector<Case> cases{
      {BuiltinLayout::Title, 0, ""},
      {BuiltinLayout::TitleContent, 1, ""},
      {LayoutKind::custom("Agenda"), layouts.size() - 1, ""},
      {LayoutKind::custom("agenda"), std::nullopt, "unknown layout custom:agenda"},
      {LayoutKind::custom("title"), std::nullopt, "unknown layout custom:title"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.key());
    auto found = PriskDocument::layout_index(layouts, c.kind);
    if (c.index) {
      // The fallback 99 equals none of the expected indexes, so a failed lookup shows up as an
      // ordinary mismatch.
      EXPECT_EQ(found.value_or(99), *c.index);
    } else {
      ASSERT_FALSE(found.has_value());
      EXPECT_EQ(found.error(), invalid_command(c.error));
    }
  }
  // Removes each blank layout to show that a built-in kind can be missing too. Its message then
  // gives the bare key, without a prefix.
  std::erase_if(layouts, [](const Layout& l) { return l.kind == LayoutKind(BuiltinLayout::Blank); });
  auto blank = PriskDocument::layout_index(layouts, BuiltinLayout::Blank);
  ASSERT_FALSE(blank.has_value());
  EXPECT_EQ(blank.error(), invalid_command("unknown layout blank"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
