/*
 * Covers validation of a whole presentation, normalizing its text bodies and repairing its custom
 * shows. Validation returns the first broken rule as an error or nothing, and its cases fix both
 * the wording and the order of the checks: slides, then layouts and designs, then sections. The
 * two repair tests call a method that changes the presentation in place and then inspect the
 * result. All three start from an empty presentation, which has layouts but no slides, and add
 * just what a case needs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::design::Design;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::presentation::Presentation;
using model_prisk::shape::AutoShape;
using model_prisk::text::TextBody;
using prisk_test::NodeId;
using prisk_test::Shape;

Layout layout(LayoutKind kind) {
  Layout l;
  l.kind = std::move(kind);
  return l;
}

// Fills in only the id and the layouts; the other two members keep their defaults.
Design design(std::uint32_t id, std::vector<Layout> layouts = {}) { return Design{id, {}, std::move(layouts), {}}; }

// Without a design argument the slide names none, so no lookup of a design id can fail for it.
model_prisk::slide::Slide slide(std::uint64_t id, LayoutKind kind = BuiltinLayout::Blank,
                                std::optional<std::uint32_t> design = std::nullopt) {
  model_prisk::slide::Slide s;
  s.id = NodeId{id};
  s.layout = std::move(kind);
  s.design = design;
  return s;
}

TEST(PresentationValidate, TheFirstBrokenRuleInStepOrder) {
  const LayoutKind agenda = LayoutKind::custom("Agenda");
  struct Case {
    const char* what;
    std::function<void(Presentation&)> change;
    // The exact text is compared, so rewording an error message means changing these cases too.
    std::optional<std::string> text;  // none: valid
  };
  const std::vector<Case> cases = {
      {"empty", [](Presentation&) {}, std::nullopt},
      {"two title layouts", [](Presentation& p) { p.layouts.push_back(layout(BuiltinLayout::Title)); },
       "invalid layouts: layout title is listed twice"},
      {"names compared byte for byte",
       [&](Presentation& p) {
         // "Agenda" and "agenda" differ only in case and count as two layouts, so this is valid.
         p.layouts.push_back(layout(agenda));
         p.layouts.push_back(layout(LayoutKind::custom("agenda")));
       },
       std::nullopt},
      {"a custom name twice",
       [&](Presentation& p) {
         p.layouts.push_back(layout(agenda));
         p.layouts.push_back(layout(agenda));
       },
       "invalid layouts: layout custom:Agenda is listed twice"},
      {"design id 0 alone", [](Presentation& p) { p.designs = {design(0)}; },
       "invalid layouts: design id 0 is 0 or used twice"},
      {"design id twice", [](Presentation& p) { p.designs = {design(4), design(4)}; },
       "invalid layouts: design id 4 is 0 or used twice"},
      {"the first design's checks come first",
       [](Presentation& p) {
         // Two rules are broken: design 1 lists blank twice and the second design reuses id 1. The
         // repeated layout is reported because the first design is checked completely before the
         // second one's id.
         p.designs = {design(1, {layout(BuiltinLayout::Blank), layout(BuiltinLayout::Blank)}),
                      design(1, {layout(BuiltinLayout::Title)})};
       },
       "invalid layouts: layout blank is listed twice"},
      {"a repeat in the second design",
       [](Presentation& p) {
         p.designs = {design(1, {layout(BuiltinLayout::Blank)}),
                      design(2, {layout(BuiltinLayout::Title), layout(BuiltinLayout::Title)})};
       },
       "invalid layouts: layout title is listed twice"},
      {"missing design", [](Presentation& p) { p.slides = {slide(12, BuiltinLayout::Blank, 7)}; },
       "invalid layouts: slide 12 uses the missing design 7"},
      {"missing custom layout",
       [&](Presentation& p) {
         // "Agenda2" starts with the wanted name but must not match it; custom names are compared
         // in full.
         p.layouts.push_back(layout(LayoutKind::custom("Agenda2")));
         p.slides = {slide(12, agenda)};
       },
       "invalid layouts: slide 12 uses the missing layout custom:Agenda"},
      {"a custom layout of the slide's own design",
       [&](Presentation& p) {
         // The layout exists only in design 3, so this is valid only if the lookup uses the design
         // the slide names.
         p.designs = {design(3, {layout(agenda)})};
         p.slides = {slide(12, agenda, 3)};
       },
       std::nullopt},
      {"a built-in kind the design lacks",
       [](Presentation& p) {
         p.designs = {design(3)};
         // Unlike a custom kind, a built-in kind may be absent from the design without making the
         // slide invalid.
         p.slides = {slide(12, BuiltinLayout::TwoContent, 3)};
       },
       std::nullopt},
      {"sections",
       [](Presentation& p) {
         p.slides = {slide(1), slide(2)};
         // Both slides are listed once, so the reversed order is the only thing wrong.
         p.sections = {{"A", {NodeId{2}, NodeId{1}}}};
       },
       "invalid sections: sections must hold every slide once, in slide order"},
      {"a slide's own check before layouts",
       [](Presentation& p) {
         // Three things are wrong here: slide 12 names a missing design, the title layout is
         // listed twice, and an animation on slide 1 targets a shape that is not there. The
         // animation is reported, because slides are checked on their own before any layout rule.
         p.slides = {slide(1), slide(12, BuiltinLayout::Blank, 7)};
         p.slides[0].animations = {prisk_test::animation(5, 99)};
         p.layouts.push_back(layout(BuiltinLayout::Title));
       },
       "invalid slide NodeId(1): animation 5 targets shape 99, which is not on the slide"},
      {"layouts before sections",
       [](Presentation& p) {
         // The empty section leaves slide 1 out, which breaks the section rule too, but the
         // missing design is found first.
         p.slides = {slide(1, BuiltinLayout::Blank, 7)};
         p.sections = {{"A", {}}};
       },
       "invalid layouts: slide 1 uses the missing design 7"},
  };
  for (const auto& c : cases) {
    Presentation p = Presentation::empty(12192000, 6858000);
    c.change(p);
    const auto e = p.validate();
    EXPECT_EQ(e.has_value(), c.text.has_value()) << c.what << ": " << (e ? e->text() : "valid");
    // Both sides are needed before dereferencing; a mismatch between them was already reported by
    // the line above.
    if (e && c.text) {
      EXPECT_EQ(e->text(), *c.text) << c.what;
    }
  }
}

Shape with_text(std::uint64_t id, std::size_t paragraphs) {
  Shape s = prisk_test::node(id);
  TextBody body;
  // A count of 0 gives a shape that has a text body without paragraphs, the state normalize has to
  // repair.
  body.paragraphs.resize(paragraphs);
  s.kind = AutoShape{{}, {}, body};
  return s;
}

// Works only for an AutoShape that has a text body; std::get throws for other kinds.
std::size_t paragraphs_of(const Shape& s) { return std::get<AutoShape>(s.kind).text->paragraphs.size(); }

TEST(PresentationNormalize, EveryTextBodyGetsAParagraph) {
  Presentation p = Presentation::empty(12192000, 6858000);
  Shape table = prisk_test::node(6);
  auto t = model_prisk::table::Table::create(1, 2, 1000, 1000);
  // Only the second cell loses its paragraphs, so the test notices if normalize stops at the first
  // cell.
  t.cells[0][1].text.paragraphs.clear();
  table.kind = t;
  p.slides = {slide(1)};
  // An empty body, a body that must not change, and the table two groups deep, which is reached
  // only by descending through both groups.
  p.slides[0].shapes = {with_text(2, 0), with_text(3, 2), prisk_test::group(4, {prisk_test::group(5, {table})})};
  p.master.shapes = {with_text(7, 0)};
  p.layouts[0].shapes = {with_text(8, 0)};
  p.designs = {design(2, {layout(BuiltinLayout::Title)})};
  p.designs[0].layouts[0].shapes = {with_text(9, 0)};
  p.normalize();

  const auto& shapes = p.slides[0].shapes;
  EXPECT_EQ(paragraphs_of(shapes[0]), 1u);
  // The added paragraph is a default one, without text or formatting of its own.
  EXPECT_TRUE(std::get<AutoShape>(shapes[0].kind).text->paragraphs[0] == model_prisk::text::TextParagraph{});
  EXPECT_EQ(paragraphs_of(shapes[1]), 2u);
  const auto& deep = std::get<model_prisk::shape::GroupShape>(
      std::get<model_prisk::shape::GroupShape>(shapes[2].kind).children[0].kind);
  EXPECT_EQ(std::get<model_prisk::table::Table>(deep.children[0].kind).cells[0][1].text.paragraphs.size(), 1u);
  EXPECT_EQ(paragraphs_of(p.master.shapes[0]), 1u);
  EXPECT_EQ(paragraphs_of(p.layouts[0].shapes[0]), 1u);
  EXPECT_EQ(paragraphs_of(p.designs[0].layouts[0].shapes[0]), 0u);  // extra designs are not visited
}

TEST(PresentationFixCustomShows, DropsGoneSlidesAndAGoneShow) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::uint64_t>> shows;  // ids 1, 2, …
    std::optional<std::uint32_t> chosen;
    bool changed;
    std::vector<std::vector<std::uint64_t>> after;
    std::optional<std::uint32_t> chosen_after;
  };
  // The slides are 3 and 7.
  const std::vector<Case> cases = {
      {"a deleted slide", {{3, 5, 7}}, std::nullopt, true, {{3, 7}}, std::nullopt},
      {"nothing missing", {{3, 7, 3}}, 1, false, {{3, 7, 3}}, 1},
      {"a show emptied stays", {{5}, {7}}, 2, true, {{}, {7}}, 2},
      {"the chosen show is gone", {{3}}, 2, true, {{3}}, std::nullopt},
      {"no shows at all", {}, 1, true, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    Presentation p = Presentation::empty(12192000, 6858000);
    p.slides = {slide(3), slide(7)};
    for (std::size_t i = 0; i < c.shows.size(); ++i) {
      // Ids start at 1, so a chosen value of 2 means the second show, at index 1.
      model_prisk::view::CustomShow show{static_cast<std::uint32_t>(i + 1), "Show", {}};
      for (std::uint64_t id : c.shows[i]) show.slide_ids.push_back(NodeId{id});
      p.custom_shows.push_back(show);
    }
    p.show_settings.custom_show = c.chosen;
    EXPECT_EQ(p.fix_custom_shows(), c.changed) << c.what;
    std::vector<std::vector<std::uint64_t>> after;
    for (const auto& show : p.custom_shows) {
      // Added before the ids are copied, so an emptied show still appears in the result as an
      // empty list.
      after.emplace_back();
      for (NodeId id : show.slide_ids) after.back().push_back(id.value);
    }
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_EQ(p.show_settings.custom_show, c.chosen_after) << c.what;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
