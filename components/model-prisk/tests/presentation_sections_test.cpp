/*
 * Exercises the section operations of Presentation: adding, moving, removing, repairing and
 * validating. The tests build a presentation from plain slide ids and Sec values, run one
 * operation, then turn the result back into plain ids to compare it with literals. Sections refer
 * to slides by id, while the slide list holds the order, so the tests look at both sides where an
 * operation may change either. Refused calls must report an exact text and leave the sections, or
 * the whole presentation, as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::section::Section;

// Sections as names with slide ids: {"A", {1, 2}}.
struct Sec {
  std::string name;
  std::vector<std::uint64_t> ids;
  // Compares the name and then the ids in order, so a test that expects {1, 2} fails on {2, 1}.
  bool operator==(const Sec&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints a section as
// its name and ids instead of raw bytes.
void PrintTo(const Sec& s, std::ostream* os) { *os << s.name << ::testing::PrintToString(s.ids); }

// Slides with these ids in this order and these sections; no master or layouts needed.
Presentation with(std::vector<std::uint64_t> slides, std::vector<Sec> sections) {
  Presentation p = Presentation::empty(12192000, 6858000);
  for (std::uint64_t id : slides) {
    model_prisk::slide::Slide s;
    // The id is set directly and next_id is left alone, so the ids may be chosen freely, such as 9
    // between 2 and 3.
    s.id = NodeId{id};
    p.slides.push_back(s);
  }
  for (const Sec& s : sections) {
    Section out{s.name, {}};
    // Ids are not checked against the slides. Cases rely on this to build sections with repeated
    // ids or with ids that no slide has.
    for (std::uint64_t id : s.ids) out.slide_ids.push_back(NodeId{id});
    p.sections.push_back(out);
  }
  return p;
}

std::vector<Sec> sections_of(const Presentation& p) {
  std::vector<Sec> out;
  for (const Section& s : p.sections) {
    Sec sec{s.name, {}};
    for (NodeId id : s.slide_ids) sec.ids.push_back(id.value);
    out.push_back(sec);
  }
  return out;
}

std::vector<std::uint64_t> slides_of(const Presentation& p) {
  std::vector<std::uint64_t> out;
  for (const auto& s : p.slides) out.push_back(s.id.value);
  return out;
}

TEST(PresentationAddSection, SplitsAtTheFirstSlide) {
  struct Case {
    const char* what;
    std::vector<std::uint64_t> slides;
    std::vector<Sec> before;
    const char* name;
    // The slide at which the new section starts; without one the section is added empty at the
    // end.
    std::optional<std::uint64_t> first;
    std::size_t index;
    std::vector<Sec> after;
  };
  // Splitting {A: 1, 2}, {B: 3} at slide 2 leaves A with 1, gives N slide 2 and returns index 1.
  // If there are slides but no sections, the slides before the split go into a "Default Section"
  // first. That section is left out when it would be empty, as when splitting at slide 1 or with
  // no slides.
  const std::vector<Case> cases = {
      {"none yet, no first slide",
       {1, 2, 3},
       {},
       "Intro",
       std::nullopt,
       1,
       {{"Default Section", {1, 2, 3}}, {"Intro", {}}}},
      {"no slides at all", {}, {}, "Intro", std::nullopt, 0, {{"Intro", {}}}},
      {"none yet, at the second slide", {1, 2, 3}, {}, "N", 2, 1, {{"Default Section", {1}}, {"N", {2, 3}}}},
      {"none yet, at the first slide", {1, 2, 3}, {}, "All", 1, 0, {{"All", {1, 2, 3}}}},
      {"inside a section", {1, 2, 3}, {{"A", {1, 2}}, {"B", {3}}}, "N", 2, 1, {{"A", {1}}, {"N", {2}}, {"B", {3}}}},
      {"at a section's first slide",
       {1, 2, 3},
       {{"A", {1, 2}}, {"B", {3}}},
       "N",
       1,
       1,
       {{"A", {}}, {"N", {1, 2}}, {"B", {3}}}},
      {"appended",
       {1, 2, 3},
       {{"A", {1, 2}}, {"B", {3}}},
       "N",
       std::nullopt,
       2,
       {{"A", {1, 2}}, {"B", {3}}, {"N", {}}}},
      {"names as given", {1}, {{"A", {1}}}, " A ", std::nullopt, 1, {{"A", {1}}, {" A ", {}}}},
  };
  for (const auto& c : cases) {
    Presentation p = with(c.slides, c.before);
    std::optional<NodeId> first;
    if (c.first) first = NodeId{*c.first};
    auto r = p.add_section(c.name, first);
    // Must be an ASSERT, because the next line dereferences the result. A failure here ends the
    // whole test, not just this case.
    ASSERT_TRUE(r.has_value()) << c.what;
    EXPECT_EQ(*r, c.index) << c.what;
    EXPECT_EQ(sections_of(p), c.after) << c.what;
  }
}

TEST(PresentationAddSection, AnUnknownFirstSlideChangesNothing) {
  // Slide 9 is in neither list, so the call fails both with and without slides.
  for (const auto& slides : {std::vector<std::uint64_t>{}, std::vector<std::uint64_t>{1, 2}}) {
    Presentation p = with(slides, {});
    auto r = p.add_section("N", NodeId{9});
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().text(), "unknown slide NodeId(9)");
    // The failed call must not leave a "Default Section" behind either.
    EXPECT_TRUE(p.sections.empty());
  }
}

TEST(PresentationMoveSection, TheSlidesFollowTheSections) {
  Presentation p = with({1, 2, 3}, {{"A", {1}}, {"B", {2}}, {"C", {3}}});
  // The target is the index the section has after the move: A goes from 0 to 2, giving B, C, A,
  // and its slide 1 moves to the end with it.
  ASSERT_TRUE(p.move_section(0, 2).has_value());
  EXPECT_EQ(sections_of(p), (std::vector<Sec>{{"B", {2}}, {"C", {3}}, {"A", {1}}}));
  EXPECT_EQ(slides_of(p), (std::vector<std::uint64_t>{2, 3, 1}));

  ASSERT_TRUE(p.move_section(1, 1).has_value());
  EXPECT_EQ(slides_of(p), (std::vector<std::uint64_t>{2, 3, 1}));

  // Slides that no section names stay, in their order, after the others.
  Presentation loose = with({1, 2, 3, 4}, {{"A", {1}}, {"B", {3, 9}}});
  // B moves to the front and brings slide 3, then A brings slide 1; 2 and 4 follow as loose
  // slides. Id 9 belongs to no slide and adds nothing to the list.
  ASSERT_TRUE(loose.move_section(1, 0).has_value());
  EXPECT_EQ(slides_of(loose), (std::vector<std::uint64_t>{3, 1, 2, 4}));

  // With three sections the valid indices are 0 to 2, so 3 is the first bad value, tried once as
  // the source and once as the target.
  for (auto [from, to] : {std::pair<std::size_t, std::size_t>{3, 0}, {0, 3}}) {
    Presentation q = with({1, 2, 3}, {{"A", {1}}, {"B", {2}}, {"C", {3}}});
    const Presentation before = q;
    auto r = q.move_section(from, to);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().text(), "invalid sections: section index out of range 0..3");
    EXPECT_TRUE(q == before);
  }
}

TEST(PresentationRemoveSection, KeepsOrDeletesTheSlides) {
  struct Case {
    const char* what;
    std::vector<Sec> before;
    std::size_t index;
    bool keep;
    std::vector<Sec> after;
    std::vector<std::uint64_t> slides;
    // Pairs of the index a slide had before the removal and its id, in ascending index order.
    std::vector<std::pair<std::size_t, std::uint64_t>> removed;
  };
  // Kept slides go to the section before, or to the next one if the first section is removed.
  // Removing the only section leaves none, but the slides stay. With A listing 3, 1, 3, 7,
  // deletion reports slides 1 and 3 once each at indices 0 and 2, and ignores 7.
  const std::vector<Case> cases = {
      {"first, kept", {{"A", {1}}, {"B", {2, 3}}}, 0, true, {{"B", {1, 2, 3}}}, {1, 2, 3}, {}},
      {"last, kept", {{"A", {1}}, {"B", {2, 3}}}, 1, true, {{"A", {1, 2, 3}}}, {1, 2, 3}, {}},
      {"the only one, kept", {{"A", {1, 2, 3}}}, 0, true, {}, {1, 2, 3}, {}},
      {"deleted", {{"A", {1, 2}}, {"B", {3}}}, 0, false, {{"B", {3}}}, {3}, {{0, 1}, {1, 2}}},
      {"deleted, repeats and strays once",
       {{"A", {3, 1, 3, 7}}, {"B", {2}}},
       0,
       false,
       {{"B", {2}}},
       {2},
       {{0, 1}, {2, 3}}},
  };
  for (const auto& c : cases) {
    Presentation p = with({1, 2, 3}, c.before);
    auto r = p.remove_section(c.index, c.keep);
    ASSERT_TRUE(r.has_value()) << c.what;
    EXPECT_EQ(sections_of(p), c.after) << c.what;
    EXPECT_EQ(slides_of(p), c.slides) << c.what;
    std::vector<std::pair<std::size_t, std::uint64_t>> removed;
    for (const auto& [at, slide] : *r) removed.emplace_back(at, slide.id.value);
    EXPECT_EQ(removed, c.removed) << c.what;
  }

  // Putting the removed slides back at their indices, in order, restores the list.
  Presentation p = with({1, 2, 3, 4}, {{"A", {1}}, {"B", {2, 4}}, {"C", {3}}});
  auto r = p.remove_section(1, false);
  ASSERT_TRUE(r.has_value());
  // Ascending order matters: from {1, 3}, inserting 2 at index 1 gives {1, 2, 3}, and only then
  // does index 3 exist for slide 4.
  for (auto& [at, slide] : *r) p.slides.insert(p.slides.begin() + static_cast<std::ptrdiff_t>(at), slide);
  EXPECT_EQ(slides_of(p), (std::vector<std::uint64_t>{1, 2, 3, 4}));

  Presentation q = with({1, 2}, {{"A", {1}}, {"B", {2}}});
  const Presentation before = q;
  auto bad = q.remove_section(5, true);
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().text(), "invalid sections: no section 5");
  EXPECT_TRUE(q == before);
}

TEST(PresentationFixSections, RestoresSlideOrderWithoutMovingSlides) {
  struct Case {
    const char* what;
    std::vector<std::uint64_t> slides;
    std::vector<Sec> before;
    std::vector<Sec> after;
  };
  // The results follow from walking the slides in order without going back to an earlier section.
  // With A holding 2 and B holding 1, slide 1 leads to B, so slide 2 must stay in B too and A ends
  // up empty. Emptied sections are kept.
  const std::vector<Case> cases = {
      {"a new slide joins the one before", {1, 2, 9, 3}, {{"A", {1, 2}}, {"B", {3}}}, {{"A", {1, 2, 9}}, {"B", {3}}}},
      {"leading strays join the first", {9, 1, 2}, {{"A", {1}}, {"B", {2}}}, {{"A", {9, 1}}, {"B", {2}}}},
      {"a section behind its predecessor's", {1, 2}, {{"A", {2}}, {"B", {1}}}, {{"A", {}}, {"B", {1, 2}}}},
      {"listed twice counts in the first", {1, 2}, {{"A", {1, 2}}, {"B", {2}}}, {{"A", {1, 2}}, {"B", {}}}},
      {"ids of no slide go", {1}, {{"A", {7, 1}}, {"B", {8}}}, {{"A", {1}}, {"B", {}}}},
      {"no slides", {}, {{"A", {1}}}, {{"A", {}}}},
      {"no sections", {1, 2}, {}, {}},
  };
  for (const auto& c : cases) {
    Presentation p = with(c.slides, c.before);
    p.fix_sections();
    EXPECT_EQ(sections_of(p), c.after) << c.what;
    EXPECT_EQ(slides_of(p), c.slides) << c.what;
    // validate_sections returns an error or nothing, so an empty result means that the repaired
    // sections are valid.
    EXPECT_FALSE(p.validate_sections().has_value()) << c.what;
  }
}

TEST(PresentationValidateSections, EverySlideOnceInSlideOrder) {
  struct Case {
    std::vector<Sec> sections;
    bool sound;
  };
  // Having no sections is sound even with slides present, and so are empty sections. The unsound
  // cases are a repeat, a missing slide, a wrong order within a section, a wrong order across
  // sections, and an id without a slide.
  const std::vector<Case> cases = {
      {{}, true},
      {{{"A", {}}, {"B", {1, 2, 3}}}, true},
      {{{"A", {1}}, {"B", {}}, {"C", {2, 3}}}, true},
      {{{"A", {1, 1, 2, 3}}}, false},
      {{{"A", {1, 2}}}, false},
      {{{"A", {2, 1, 3}}}, false},
      {{{"A", {2}}, {"B", {1, 3}}}, false},
      {{{"A", {1, 2, 3, 4}}}, false},
  };
  for (const auto& c : cases) {
    const Presentation p = with({1, 2, 3}, c.sections);
    auto e = p.validate_sections();
    EXPECT_EQ(!e.has_value(), c.sound) << ::testing::PrintToString(c.sections);
    if (e) {
      EXPECT_EQ(e->text(), "invalid sections: sections must hold every slide once, in slide order");
    }
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
