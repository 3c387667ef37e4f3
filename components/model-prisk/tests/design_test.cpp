/*
 * Checks how a presentation finds its designs and layouts. The primary design lives in the
 * presentation's own master, layouts and theme, and further designs sit in a list, looked up by
 * id. `design` returns a view onto one of them, and slides reach their master and layout through
 * the design id they store. An unknown id leads to the primary design, and a layout that the
 * chosen design lacks is built from that design's master.
 */
#include "model_prisk/design/design.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model_prisk/design/design_ref.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::design::Design;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::master::SlideMaster;
using model_prisk::presentation::Presentation;
using model_prisk::slide::Slide;

// The one id for which largest plus one does not fit: it would wrap to 0.
constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();

// The layouts stay empty, so a test that needs some adds its own.
Design design(std::uint32_t id, std::string master_name = "Design master") {
  Design d;
  d.id = id;
  d.master = SlideMaster::builtin(12192000, 6858000);
  d.master.name = std::move(master_name);
  d.theme.name = "Design theme";
  return d;
}

Layout layout(LayoutKind kind, std::string name) {
  Layout l;
  l.kind = std::move(kind);
  l.name = std::move(name);
  return l;
}

TEST(PresentationNextDesignId, OneAboveTheLargestOrTheSmallestFreeAtTheTop) {
  struct Case {
    std::vector<std::uint32_t> ids;
    std::uint32_t expected;
  };
  // Normally gaps are not filled: 3 and 1 give 4, not 2. Once the largest possible id is taken,
  // the search turns to the smallest free id from 1 up, so 1, 2, 4 and the top give 3.
  const std::vector<Case> cases = {
      {{}, 1},     {{3, 1}, 4},         {{7}, 8},
      {{2, 0}, 3},  // an id 0 (refused by validation) counts like any other
      {{top}, 1},  {{1, top, 2, 4}, 3}, {{top, 3, 1, 2}, 4},
  };
  for (const auto& c : cases) {
    Presentation p;
    for (std::uint32_t id : c.ids) p.designs.push_back(Design{id, {}, {}, {}});
    EXPECT_EQ(p.next_design_id(), c.expected) << ::testing::PrintToString(c.ids);
  }
}

TEST(PresentationSwapDesign, ExchangesThePartsAndTwiceRestores) {
  Presentation p = Presentation::empty(12192000, 6858000);
  // The design to swap is second in the list, so the test also shows that the match is by id and
  // that the design before it is left alone.
  p.designs = {design(2), design(5, "Second")};
  p.designs[1].layouts = {layout(LayoutKind::custom("Only"), "")};
  Slide s;
  s.design = 5;
  p.slides = {s};
  const Presentation before = p;

  EXPECT_FALSE(p.swap_design(3));
  EXPECT_TRUE(p == before);

  // The parts trade places, but the entry keeps its id and its position. Slides are not rewritten:
  // the slide that names design 5 still does, and that id now holds the former primary parts.
  EXPECT_TRUE(p.swap_design(5));
  EXPECT_EQ(p.master.name, "Second");
  EXPECT_EQ(p.layouts, before.designs[1].layouts);
  EXPECT_EQ(p.theme, before.designs[1].theme);
  EXPECT_EQ(p.designs[1].id, 5u);
  EXPECT_EQ(p.designs[1].master, before.master);
  EXPECT_EQ(p.designs[1].layouts, before.layouts);
  EXPECT_EQ(p.designs[1].theme, before.theme);
  EXPECT_EQ(p.designs[0], before.designs[0]);
  EXPECT_EQ(p.slides, before.slides);

  // Swapping the same id again is its own inverse, which the caller can use to work on a design as
  // if it were the primary one and then put it back.
  EXPECT_TRUE(p.swap_design(5));
  EXPECT_TRUE(p == before);
}

TEST(PresentationDesign, AnUnknownIdFallsBackToThePrimaryDesign) {
  Presentation p = Presentation::empty(12192000, 6858000);
  // Two designs share the id 2; the lookup must stop at the first.
  p.designs = {design(2), design(2, "Shadowed")};
  struct Case {
    std::optional<std::uint32_t> id;
    std::optional<std::uint32_t> got_id;
    const SlideMaster* master;
  };
  // The cases hold addresses inside `p`, so the checks show that the view refers to the stored
  // master and does not copy it. They stay valid because nothing changes the design list while the
  // table is in use. For an unknown id the view reports no id, the same as for the primary design.
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, &p.master},
      {5, std::nullopt, &p.master},
      {2, 2, &p.designs[0].master},
  };
  for (const auto& c : cases) {
    const auto ref = p.design(c.id);
    EXPECT_EQ(ref.id, c.got_id);
    EXPECT_EQ(&ref.master, c.master);
    Slide s;
    s.design = c.id;
    EXPECT_EQ(&p.design_of(s).master, c.master);
  }
  EXPECT_EQ(&p.design(std::nullopt).theme, &p.theme);
  EXPECT_EQ(p.design(std::nullopt).layouts.data(), p.layouts.data());
  EXPECT_EQ(p.design(2).layouts.data(), p.designs[0].layouts.data());
}

TEST(PresentationLayout, MatchesKindsExactlyAndTakesTheFirst) {
  Presentation p;
  p.layouts = {layout(LayoutKind::custom("agenda"), "lower"), layout(LayoutKind::custom("title"), "custom title"),
               layout(BuiltinLayout::Blank, "first blank"), layout(BuiltinLayout::Blank, "second blank"),
               layout(LayoutKind::custom("Agenda"), "upper")};
  struct Case {
    LayoutKind kind;
    const char* found;  // the layout's name; null: none
  };
  const std::vector<Case> cases = {
      {LayoutKind::custom("Agenda"), "upper"},
      {LayoutKind::custom("agenda"), "lower"},
      {LayoutKind::custom("AGENDA"), nullptr},
      {BuiltinLayout::Title, nullptr},  // a custom layout named "title" is no built-in one
      {LayoutKind::custom("Blank"), nullptr},
      {BuiltinLayout::Blank, "first blank"},
  };
  for (const auto& c : cases) {
    // The const lookup, the one through the view and the mutable one must give the same address,
    // not just equal layouts. The as_const picks the read-only access on a presentation that is
    // not itself const.
    const Layout* hit = std::as_const(p).layout(c.kind);
    const Layout* through_ref = p.design(std::nullopt).layout(c.kind);
    EXPECT_EQ(through_ref, hit) << c.kind.key();
    EXPECT_EQ(p.layout_mut(c.kind), hit) << c.kind.key();
    // A miss ends the case here, since the name check below would dereference null.
    if (!c.found) {
      EXPECT_EQ(hit, nullptr) << c.kind.key();
      continue;
    }
    ASSERT_NE(hit, nullptr) << c.kind.key();
    EXPECT_EQ(hit->name, c.found) << c.kind.key();
  }
}

TEST(PresentationLayout, FallsBackToTheBuiltInLayoutOfTheSlidesDesign) {
  constexpr std::int64_t w = 9144000, h = 6858000;
  Presentation p = Presentation::empty(w, h);
  p.layouts.erase(p.layouts.begin());  // the primary design lacks the title layout now
  p.layouts[0].name = "stored";        // its title-and-content layout is told apart
  Design second = design(2);
  // Its size differs from the presentation's, so a layout built from the wrong master would not
  // compare equal.
  second.master = SlideMaster::builtin(4000000, 3000000);  // a master of its own geometry
  second.layouts = {layout(BuiltinLayout::Blank, "second blank")};
  p.designs = {second};
  // Kept to show later that a layout built on demand is returned to the caller and not added to
  // the design.
  const auto layouts_before = p.designs[0].layouts;

  EXPECT_EQ(p.layout_or_builtin(BuiltinLayout::TitleContent).name, "stored");
  EXPECT_EQ(p.layout_or_builtin(BuiltinLayout::Title), Layout::from_master(BuiltinLayout::Title, p.master, w, h));

  Slide s;
  s.design = 2;
  s.layout = BuiltinLayout::Blank;
  EXPECT_EQ(p.slide_layout(s).name, "second blank");
  s.layout = BuiltinLayout::Title;
  // Design 2 has only a blank layout, so the title layout is made from its own master, yet at the
  // presentation's size, 9144000 by 6858000.
  EXPECT_EQ(p.slide_layout(s), Layout::from_master(BuiltinLayout::Title, p.designs[0].master, w, h));
  EXPECT_EQ(p.designs[0].layouts, layouts_before);
  s.design = 9;  // unknown: the primary design's
  s.layout = BuiltinLayout::TitleContent;
  EXPECT_EQ(p.slide_layout(s).name, "stored");
  // Through the view, at a size of the caller's choosing.
  EXPECT_EQ(p.design(2).layout_or_builtin(BuiltinLayout::Title, 100, 50),
            Layout::from_master(BuiltinLayout::Title, p.designs[0].master, 100, 50));
}

TEST(DesignSameAs, LooksAtNameThemeTextStylesBackgroundAndColorMap) {
  const Design base = design(3);
  using Change = std::function<void(SlideMaster&, model_prisk::theme::Theme&)>;
  struct Case {
    const char* what;
    Change change;
    bool same;
  };
  using model_prisk::theme::Theme;
  // Each change touches a single aspect, so a failing case points to it. The added space shows
  // that names are compared exactly, and flipping the lowest bit of a colour channel changes it
  // whatever its value was. The text style case removes the last entry, so the built-in master
  // must have at least one there.
  const std::vector<Case> cases = {
      {"unchanged", [](SlideMaster&, Theme&) {}, true},
      {"placeholders, shapes, guides and header and footer",
       [](SlideMaster& m, Theme&) {
         m.placeholders.clear();
         m.shapes.push_back({});
         m.guides.push_back({});
         m.header_footer.slide_number = true;
       },
       true},
      {"master name", [](SlideMaster& m, Theme&) { m.name += " "; }, false},
      {"one theme colour", [](SlideMaster&, Theme& t) { t.colors.colors[4].r ^= 1; }, false},
      {"theme name", [](SlideMaster&, Theme& t) { t.name = "Other"; }, false},
      {"text styles", [](SlideMaster& m, Theme&) { m.text_styles.other.pop_back(); }, false},
      {"background",
       [](SlideMaster& m, Theme&) { m.background = model_prisk::shape::Fill{model_prisk::shape::NoFill{}}; }, false},
      {"colour map", [](SlideMaster& m, Theme&) { m.color_map.tx2 = core_model::color::ThemeColorSlot::Accent1; },
       false},
  };
  for (const auto& c : cases) {
    // Fresh copies for each case keep one change from carrying over into the next.
    SlideMaster m = base.master;
    Theme t = base.theme;
    c.change(m, t);
    EXPECT_EQ(base.same_as(m, t), c.same) << c.what;
  }
  // Neither the design's layouts nor its id count.
  Design other = base;
  other.id = 9;
  other.layouts = {layout(BuiltinLayout::Blank, "")};
  EXPECT_TRUE(other.same_as(base.master, base.theme));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
