/*
 * Covers creating a presentation, adding and moving slides, and rewriting connector ends when
 * shape ids change. Added slides take their ids from the next_id counter, the slide first and then
 * its shapes, so many checks compute expected ids from the slide's own. Header and footer shapes
 * come from the master's settings and follow the layout's placeholders. Adding and moving also
 * update the sections, which is why those tests compare slide order and section contents together.
 * Calls that are refused must leave the presentation equal to a copy taken before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "model_prisk/layout/placeholder_groups.hpp"
#include "model_prisk/presentation/header_footer_shapes.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/presentation/remap_attachments.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::Error;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::master::HeaderFooter;
using model_prisk::master::HfDateAuto;
using model_prisk::master::HfDateFixed;
using model_prisk::presentation::header_footer_shapes;
using model_prisk::presentation::Presentation;
using model_prisk::section::Section;
using model_prisk::text::TextRun;
using prisk_test::NodeId;
using prisk_test::Shape;
using K = model_prisk::layout::PlaceholderKind;

std::vector<std::uint64_t> ids_of(const std::vector<model_prisk::slide::Slide>& slides) {
  std::vector<std::uint64_t> out;
  for (const auto& s : slides) out.push_back(s.id.value);
  return out;
}

// The same for a section, so slide order and section contents can both be compared with plain
// numbers.
std::vector<std::uint64_t> ids_of(const Section& s) {
  std::vector<std::uint64_t> out;
  for (NodeId id : s.slide_ids) out.push_back(id.value);
  return out;
}

// The single run of a header or footer shape.
const TextRun& only_run(const Shape& s) {
  const auto& body = *std::get<model_prisk::shape::AutoShape>(s.kind).text;
  // EXPECT is used because ASSERT needs a function returning void. The test goes on after a
  // failure, so the runs are reached with at(), which throws on an empty list instead of reading
  // past it.
  EXPECT_EQ(body.paragraphs.size(), 1u);
  EXPECT_EQ(body.paragraphs.at(0).runs.size(), 1u);
  return body.paragraphs.at(0).runs.at(0);
}

TEST(PresentationCreate, OneTitleSlideNumberedFromOne) {
  const Presentation p = Presentation::create();
  ASSERT_EQ(p.slides.size(), 1u);
  const auto& slide = p.slides[0];
  EXPECT_EQ(slide.id, NodeId{1});
  EXPECT_EQ(slide.layout, LayoutKind(BuiltinLayout::Title));
  EXPECT_FALSE(slide.design.has_value());
  ASSERT_EQ(slide.shapes.size(), 2u);
  EXPECT_EQ(slide.shapes[0].id, NodeId{2});
  EXPECT_EQ(slide.shapes[0].name, "Title 2");
  EXPECT_EQ(slide.shapes[0].placeholder, K::CenteredTitle);
  EXPECT_EQ(slide.shapes[1].id, NodeId{3});
  EXPECT_EQ(slide.shapes[1].name, "Subtitle 3");
  EXPECT_EQ(slide.shapes[1].placeholder, K::Subtitle);
  // The slide took 1 and its placeholders 2 and 3, so 4 is the next unused id.
  EXPECT_EQ(p.next_id, 4u);
  EXPECT_EQ(p.slide_size.width, 12192000);
  EXPECT_EQ(p.slide_size.height, 6858000);
  // A default-constructed presentation is the same as a created one, title slide included.
  EXPECT_TRUE(Presentation{} == p);
}

TEST(PresentationAddSlide, HeaderAndFooterShapesFollowTheMasterSettings) {
  struct Case {
    const char* what;
    HeaderFooter settings;
    LayoutKind kind;
    std::vector<K> extra;  // after the layout's placeholders
  };
  // Date field format 3, a footer text, slide numbers on, and no exception for title slides.
  const HeaderFooter all{HfDateAuto{3}, std::string("Company"), true, false};
  // The last setting suppresses these shapes on the Title layout only: TitleContent still gets its
  // slide number and SectionHeader its footer. An engaged but empty footer string still yields a
  // shape, while nullopt yields none.
  const std::vector<Case> cases = {
      {"all off", {}, BuiltinLayout::TitleContent, {}},
      {"all on", all, BuiltinLayout::TitleContent, {K::DateTime, K::Footer, K::SlideNumber}},
      {"not on title, title", {{}, std::nullopt, true, true}, BuiltinLayout::Title, {}},
      {"not on title, content", {{}, std::nullopt, true, true}, BuiltinLayout::TitleContent, {K::SlideNumber}},
      {"not on title, section header", {{}, std::string("x"), false, true}, BuiltinLayout::SectionHeader, {K::Footer}},
      {"an empty footer is a footer", {{}, std::string(), false, false}, BuiltinLayout::Blank, {K::Footer}},
      {"fixed date", {HfDateFixed{"1 May"}, std::nullopt, false, false}, BuiltinLayout::TitleOnly, {K::DateTime}},
  };
  for (const auto& c : cases) {
    Presentation p = Presentation::empty(12192000, 6858000);
    p.master.header_footer = c.settings;
    // Counted from the layout itself, so the test does not depend on how many placeholders each
    // kind has; the extra shapes start at this index.
    const std::size_t own = p.layout_or_builtin(c.kind).placeholder_shapes().size();
    auto id = p.add_slide(c.kind);
    ASSERT_TRUE(id.has_value()) << c.what;
    const auto& shapes = p.slides.back().shapes;
    ASSERT_EQ(shapes.size(), own + c.extra.size()) << c.what;
    for (std::size_t i = 0; i < c.extra.size(); ++i) EXPECT_EQ(shapes[own + i].placeholder, c.extra[i]) << c.what;
    // Shape ids follow the slide's id without gaps: if the slide is 1, its shapes are 2, 3 and so
    // on in list order, and next_id ends one past the last.
    for (std::size_t i = 0; i < shapes.size(); ++i) EXPECT_EQ(shapes[i].id, NodeId{id->value + 1 + i}) << c.what;
    EXPECT_EQ(p.next_id, id->value + 1 + shapes.size()) << c.what;
  }
}

TEST(PresentationAddSlide, TheRunsOfHeaderAndFooterShapes) {
  const Layout layout = Layout::from_master(
      BuiltinLayout::Blank, model_prisk::master::SlideMaster::builtin(12192000, 6858000), 12192000, 6858000);
  const auto master = model_prisk::master::SlideMaster::builtin(12192000, 6858000);
  // Called directly, not through add_slide, to see the shapes before they are numbered and named.
  const auto shapes = header_footer_shapes({HfDateAuto{3}, std::string(""), true, false}, layout, master, {});
  ASSERT_EQ(shapes.size(), 3u);
  const TextRun& date = only_run(shapes[0]);
  // The run of an automatic date carries no text of its own, only the field with its format.
  EXPECT_EQ(date.text, "");
  EXPECT_EQ(date.field, model_prisk::text::TextField{model_prisk::text::DateTimeField{3}});
  const TextRun& footer = only_run(shapes[1]);
  EXPECT_EQ(footer.text, "");
  EXPECT_FALSE(footer.field.has_value());
  const TextRun& number = only_run(shapes[2]);
  EXPECT_EQ(number.text, "\u2039#\u203A");
  EXPECT_EQ(number.field, model_prisk::text::TextField{model_prisk::text::SlideNumberField{}});
  for (const Shape& s : shapes) {
    // Id 0 and the empty name are what the function itself returns; in slides made by add_slide
    // the shapes have consecutive ids.
    EXPECT_EQ(s.id, NodeId{0});
    EXPECT_EQ(s.name, "");
    EXPECT_TRUE(only_run(s).props == core_model::run::RunProperties{});
  }

  const auto fixed = header_footer_shapes({HfDateFixed{"1 May"}, std::nullopt, false, false}, layout, master, {});
  ASSERT_EQ(fixed.size(), 1u);
  // A fixed date is ordinary text without a field, unlike the automatic one above.
  EXPECT_EQ(only_run(fixed[0]).text, "1 May");
  EXPECT_FALSE(only_run(fixed[0]).field.has_value());
}

// Without a slide-number definition in the layout or the master, the built-in master's serves,
// made for the slide's own size: on a 4:3 slide it stands inside the slide.
TEST(PresentationAddSlide, FallbackFramesFitTheSlideSize) {
  struct Case {
    std::int64_t width, height;
  };
  for (const Case c : {Case{12192000, 6858000}, Case{9144000, 6858000}}) {
    Presentation p = Presentation::empty(c.width, c.height);
    p.master.header_footer.slide_number = true;
    // Both this and the next loop are needed: a definition left in either the master or a layout
    // could supply the frame, and the fallback would not be reached.
    std::erase_if(p.master.placeholders, [](const auto& d) { return d.kind == K::SlideNumber; });
    for (Layout& l : p.layouts) std::erase_if(l.placeholders, [](const auto& d) { return d.kind == K::SlideNumber; });
    ASSERT_TRUE(p.add_slide(BuiltinLayout::Blank).has_value());
    // The slide number is the only header or footer setting turned on, and such shapes come after
    // the layout's own, so it is the last shape.
    const Shape& number = p.slides.back().shapes.back();
    EXPECT_EQ(number.placeholder, K::SlideNumber);
    EXPECT_EQ(number.placeholder_idx, 12u);
    const auto builtin = model_prisk::master::SlideMaster::builtin(c.width, c.height);
    EXPECT_EQ(number.transform, builtin.placeholder_for(K::SlideNumber)->transform) << c.width;
    // The right edge must stay within the slide. A frame made for a width of 12192000 could reach
    // past 9144000, which is why the narrow size is tried as well.
    EXPECT_LE(number.transform.x + number.transform.w, c.width) << c.width;
  }
}

TEST(PresentationAddSlide, ACustomKindTheDesignLacksIsGeneratedAndKept) {
  Presentation p = Presentation::empty(12192000, 6858000);
  const LayoutKind agenda = LayoutKind::custom("Agenda");
  ASSERT_TRUE(p.add_slide(agenda).has_value());
  EXPECT_EQ(p.slides.back().layout, agenda);
  // Since the layout is not stored, layout_or_builtin generates it again here, and the count must
  // match the shapes the slide was given.
  EXPECT_EQ(p.slides.back().shapes.size(), p.layout_or_builtin(agenda).placeholder_shapes().size());
  EXPECT_EQ(p.layouts.size(), 11u);  // the generated layout is not stored
}

TEST(PresentationAddSlide, JoinsTheLastSection) {
  Presentation p = Presentation::empty(12192000, 6858000);
  ASSERT_TRUE(p.add_slide(BuiltinLayout::Blank).has_value());
  ASSERT_TRUE(p.add_slide(BuiltinLayout::Blank).has_value());
  // Copied as values, because a reference into p.slides could dangle once add_slide appends to the
  // vector.
  const NodeId first = p.slides[0].id, second = p.slides[1].id;
  p.sections = {{"A", {first}}, {"B", {second}}};
  auto id = p.add_slide(BuiltinLayout::Blank);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(p.sections[0].slide_ids, (std::vector<NodeId>{first}));
  // The new slide goes at the end of the slide list, so putting it last in the last section keeps
  // the sections in slide order.
  EXPECT_EQ(p.sections[1].slide_ids, (std::vector<NodeId>{second, *id}));
}

TEST(PresentationAddSlide, RefusedWhenTooFewIdsAreLeft) {
  constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  // The title slide needs three ids: itself and two placeholders.
  struct Case {
    std::uint64_t counter;
    bool added;
  };
  // From top - 3 the slide and its placeholders take top - 3, top - 2 and top - 1, which leaves
  // the counter at top. From top - 2 the third id would be top itself and the counter would wrap
  // to 0, so the call is refused.
  for (const Case c : {Case{top - 3, true}, Case{top - 2, false}, Case{top, false}}) {
    Presentation p = Presentation::empty(12192000, 6858000);
    p.next_id = c.counter;
    const Presentation before = p;
    auto id = p.add_slide(BuiltinLayout::Title);
    EXPECT_EQ(id.has_value(), c.added) << c.counter;
    if (c.added) {
      EXPECT_EQ(p.next_id, top) << c.counter;
    } else {
      EXPECT_EQ(id.error(), Error{Error::NoIdsLeft{}});
      // The refusal must come before anything is changed: no slide is added and no id is used up.
      EXPECT_TRUE(p == before) << c.counter;
    }
  }
}

// Slides 1 … n with sections of the given sizes, named A, B, …
Presentation numbered(std::size_t n, std::vector<std::size_t> sizes = {}) {
  Presentation p = Presentation::empty(12192000, 6858000);
  for (std::uint64_t i = 1; i <= n; ++i) {
    model_prisk::slide::Slide s;
    s.id = NodeId{i};
    p.slides.push_back(s);
  }
  // Runs on across the sections, so sizes {2, 3} give A slides 1 and 2, and B slides 3, 4 and 5.
  // The sizes should add up to n, or the sections will not match the slides.
  std::uint64_t next = 1;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    Section s{std::string(1, static_cast<char>('A' + i)), {}};
    for (std::size_t k = 0; k < sizes[i]; ++k) s.slide_ids.push_back(NodeId{next++});
    p.sections.push_back(s);
  }
  return p;
}

TEST(PresentationMoveSlide, MovesAndFilesIntoTheSectionBefore) {
  struct Case {
    const char* what;
    std::size_t slides;
    std::vector<std::size_t> sections;
    std::uint64_t id;
    // The index the slide has after the move, not a gap in the old list: moving slide 1 of three
    // to 2 gives 2, 3, 1.
    std::size_t target;
    std::vector<std::uint64_t> order;
    std::vector<std::vector<std::uint64_t>> after;
  };
  // A moved slide joins the section of the slide now before it, or the first section if it is
  // moved to the front. In the last case slide 2 stays where it is and must remain in B; filing it
  // by its predecessor, slide 1, would wrongly put it into A.
  const std::vector<Case> cases = {
      {"the only slide to its own place", 1, {}, 1, 0, {1}, {}},
      {"no sections", 3, {}, 1, 2, {2, 3, 1}, {}},
      {"third of five to the front", 5, {2, 3}, 3, 0, {3, 1, 2, 4, 5}, {{3, 1, 2}, {4, 5}}},
      {"to the end joins the last slide's section", 4, {2, 2}, 1, 3, {2, 3, 4, 1}, {{2}, {3, 4, 1}}},
      {"into the middle of a section", 4, {2, 2}, 4, 1, {1, 4, 2, 3}, {{1, 4, 2}, {3}}},
      {"unmoved, sections untouched", 3, {1, 2}, 2, 1, {1, 2, 3}, {{1}, {2, 3}}},
  };
  for (const auto& c : cases) {
    Presentation p = numbered(c.slides, c.sections);
    ASSERT_TRUE(p.move_slide(NodeId{c.id}, c.target).has_value()) << c.what;
    EXPECT_EQ(ids_of(p.slides), c.order) << c.what;
    // Checked first because the loop below indexes p.sections by the expected count.
    ASSERT_EQ(p.sections.size(), c.after.size()) << c.what;
    for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(ids_of(p.sections[i]), c.after[i]) << c.what;
  }
}

TEST(PresentationMoveSlide, RefusesUnknownIdsAndTargetsPastTheEnd) {
  struct Case {
    std::uint64_t id;
    std::size_t target;
    const char* text;
  };
  // With one slide the only valid target is 0, so 1 is refused. The last case has both a bad id
  // and a bad target, and shows that the id is checked first.
  for (const Case c : {Case{1, 1, "slide index 1 out of range (0..1)"}, Case{99, 0, "unknown slide NodeId(99)"},
                       Case{99, 5, "unknown slide NodeId(99)"}}) {
    Presentation p = numbered(1, {1});
    const Presentation before = p;
    auto r = p.move_slide(NodeId{c.id}, c.target);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().text(), c.text);
    EXPECT_TRUE(p == before);
  }
}

Shape connector(std::uint64_t id, std::optional<std::uint64_t> start, std::optional<std::uint64_t> end) {
  model_prisk::connector::Connector c;
  // The sites are fixed at 1 for the start and 3 for the end, so a test can tell whether a rewrite
  // kept them and did not mix up the two ends.
  if (start) c.start = model_prisk::connector::Attach{NodeId{*start}, 1};
  if (end) c.end = model_prisk::connector::Attach{NodeId{*end}, 3};
  Shape s = prisk_test::node(id);
  s.kind = c;
  return s;
}

TEST(RemapAttachments, RewritesMappedEndsThroughGroupsAndKeepsTheSite) {
  // One connector is at the top level and one lies two groups deep. Both start at shape 4, while
  // only the deep one has an end, at shape 5.
  std::vector<Shape> shapes = {connector(1, 4, std::nullopt),
                               prisk_test::group(2, {prisk_test::group(3, {connector(6, 4, 5)})}), prisk_test::node(4)};
  // Only 4 is in the map, so 4 becomes 14 and the attachment to 5 must stay as it is.
  model_prisk::presentation::remap_attachments(shapes, std::unordered_map<NodeId, NodeId>{{NodeId{4}, NodeId{14}}});
  const auto& top = std::get<model_prisk::connector::Connector>(shapes[0].kind);
  EXPECT_EQ(top.start, (model_prisk::connector::Attach{NodeId{14}, 1}));
  // An end that was attached to nothing stays that way.
  EXPECT_FALSE(top.end.has_value());
  const auto& inner = std::get<model_prisk::shape::GroupShape>(
      std::get<model_prisk::shape::GroupShape>(shapes[1].kind).children[0].kind);
  const auto& deep = std::get<model_prisk::connector::Connector>(inner.children[0].kind);
  EXPECT_EQ(deep.start, (model_prisk::connector::Attach{NodeId{14}, 1}));
  EXPECT_EQ(deep.end, (model_prisk::connector::Attach{NodeId{5}, 3}));
  EXPECT_EQ(shapes[2].id, NodeId{4});  // ids of shapes themselves are not touched
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
