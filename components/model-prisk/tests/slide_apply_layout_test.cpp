/*
 * Checks how a slide's placeholder shapes follow a change of layout (apply_layout) and how they
 * return to their current one (reset_to_layout). The helpers build small layouts whose definitions
 * differ in x position and text anchor, so a shape's frame shows which definition it took. Shapes
 * are made from the old layout's definitions, some are altered, and the result is compared with
 * the new layout. apply_layout takes the old layout as well as the new one, and what a shape still
 * shares with its old definition is replaced while its own changes stay. reset_to_layout drops
 * those changes too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model_prisk/layout/layout.hpp"
#include "model_prisk/slide/slide.hpp"
#include "node_tree.hpp"
#include "shape_print.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::PlaceholderDef;
using model_prisk::shape::AutoShape;
using model_prisk::shape::Transform;
using model_prisk::slide::Slide;
using model_prisk::text::Anchor;
using prisk_test::NodeId;
using prisk_test::Shape;
using K = model_prisk::layout::PlaceholderKind;

// Only x varies, so comparing a transform with at(60) tells which definition placed the shape.
Transform at(std::int64_t x) { return Transform{x, 100, 1000, 500}; }

// The anchor marks the body defaults in the same way as x marks the frame.
PlaceholderDef def(K kind, std::uint32_t idx, std::int64_t x, Anchor anchor = Anchor::Top) {
  PlaceholderDef d;
  d.kind = kind;
  d.idx = idx;
  d.transform = at(x);
  d.body_defaults.anchor = anchor;
  return d;
}

Layout layout_of(BuiltinLayout kind, std::vector<PlaceholderDef> defs) {
  Layout l;
  l.kind = kind;
  l.placeholders = std::move(defs);
  return l;
}

// A placeholder shape as a slide gets it from `d`, with that id and optionally a text.
Shape from(const PlaceholderDef& d, std::uint64_t id, const std::string& text = "") {
  // The shape starts with the definition's own frame and body defaults, which is what counts as
  // untouched in the tests below.
  Shape s = d.empty_shape();
  s.id = NodeId{id};
  if (!text.empty()) {
    model_prisk::text::TextRun run;
    run.text = text;
    // Needs a definition whose empty shape is an AutoShape with a text body of at least one
    // paragraph; std::get throws for another kind of shape.
    std::get<AutoShape>(s.kind).text->paragraphs[0].runs.push_back(run);
  }
  return s;
}

Slide slide_with(std::vector<Shape> shapes, BuiltinLayout kind) {
  Slide s;
  s.id = NodeId{1};
  s.layout = kind;
  s.shapes = std::move(shapes);
  return s;
}

// The reference points into the shape, so it must not outlive it or a change to the list that
// holds it. The shape must have a text body.
const model_prisk::text::TextBody& body(const Shape& s) { return *std::get<AutoShape>(s.kind).text; }

// The x values 10 to 50 are distinct across both layouts, so a frame left over from the old one
// cannot pass for a new one.
const Layout title_body = layout_of(BuiltinLayout::TitleContent, {def(K::Title, 0, 10), def(K::Body, 1, 20)});
const Layout centred = layout_of(
    BuiltinLayout::Title,
    {def(K::CenteredTitle, 0, 30, Anchor::Bottom), def(K::Subtitle, 1, 40, Anchor::Middle), def(K::Footer, 11, 50)});

// Kinds need not be equal to be paired: the title becomes the centred title and the body becomes
// the subtitle. The footer definition has no shape to take it and creates none, so two shapes
// remain.
TEST(SlideApplyLayout, UntouchedPlaceholdersFollowTheNewLayout) {
  Slide s = slide_with({from(title_body.placeholders[0], 2, "Hello"), from(title_body.placeholders[1], 3, "World")},
                       BuiltinLayout::TitleContent);
  s.apply_layout(title_body, centred);
  EXPECT_EQ(s.layout, model_prisk::layout::LayoutKind(BuiltinLayout::Title));
  ASSERT_EQ(s.shapes.size(), 2u);
  const std::vector<std::pair<K, std::int64_t>> expected = {{K::CenteredTitle, 30}, {K::Subtitle, 40}};
  // Shape i is expected to have taken definition i, with its id kept: 2 for the title, 3 for the
  // body.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(s.shapes[i].id, NodeId{2 + i});
    EXPECT_EQ(s.shapes[i].placeholder, expected[i].first);
    EXPECT_EQ(s.shapes[i].transform, at(expected[i].second));
    EXPECT_EQ(body(s.shapes[i]).props, centred.placeholders[i].body_defaults);
  }
  EXPECT_FALSE(s.shapes[0].placeholder_idx.has_value());  // the new definition's index is 0
  EXPECT_EQ(s.shapes[1].placeholder_idx, 1u);
  EXPECT_EQ(body(s.shapes[0]).paragraphs[0].runs[0].text, "Hello");
}

// Frame and body properties are judged separately. The title was moved, so it keeps x 999 but
// takes the new body defaults; the text was restyled, so it keeps its anchor but takes the new
// frame.
TEST(SlideApplyLayout, MovedAndRestyledShapesKeepTheirOwn) {
  Shape title = from(title_body.placeholders[0], 2);
  title.transform.x = 999;
  Shape text = from(title_body.placeholders[1], 3, "x");
  std::get<AutoShape>(text.kind).text->props.anchor = Anchor::Bottom;
  Slide s = slide_with({title, text}, BuiltinLayout::TitleContent);
  s.apply_layout(title_body, centred);
  ASSERT_EQ(s.shapes.size(), 2u);
  EXPECT_EQ(s.shapes[0].placeholder, K::CenteredTitle);
  EXPECT_EQ(s.shapes[0].transform.x, 999);
  EXPECT_EQ(body(s.shapes[0]).props, centred.placeholders[0].body_defaults);  // its body was untouched
  EXPECT_EQ(s.shapes[1].transform, at(40));
  EXPECT_EQ(body(s.shapes[1]).props.anchor, Anchor::Bottom);
}

// A shape that finds no partner is removed only if it is a text shape without any characters. Text
// or other content, such as a picture, keeps it.
TEST(SlideApplyLayout, UnpairedShapesStayUnlessEmptyText) {
  // The index 2 matches the second of the two old bodies, so the first is left over although it
  // comes earlier on the slide.
  const Layout one_body = layout_of(BuiltinLayout::TitleContent, {def(K::Body, 2, 60)});
  const Layout two_bodies =
      layout_of(BuiltinLayout::TwoContent, {def(K::Body, 1, 10), def(K::Body, 2, 20), def(K::Footer, 11, 50)});
  struct Case {
    const char* what;
    Shape first;  // a body of index 1, left unpaired by the one-body layout
    bool kept;
  };
  Shape picture = prisk_test::picture(2, 7);
  picture.placeholder = K::Body;
  picture.placeholder_idx = 1;
  Shape blank = from(two_bodies.placeholders[0], 2);
  // A run exists here but holds no characters, so counting runs would wrongly keep the shape.
  std::get<AutoShape>(blank.kind).text->paragraphs[0].runs.push_back({});  // a run with no text
  const std::vector<Case> cases = {
      {"empty text", from(two_bodies.placeholders[0], 2), false},
      {"runs without text", blank, false},
      {"one letter", from(two_bodies.placeholders[0], 2, "a"), true},
      {"a picture in the placeholder", picture, true},
  };
  for (const auto& c : cases) {
    Slide s = slide_with({c.first, from(two_bodies.placeholders[1], 3), from(two_bodies.placeholders[2], 4)},
                         BuiltinLayout::TwoContent);
    s.apply_layout(two_bodies, one_body);
    std::vector<std::uint64_t> ids;
    for (const Shape& shape : s.shapes) ids.push_back(shape.id.value);
    // Pass 1 pairs the second body (index 2); the footer has no place and stays as it was.
    EXPECT_EQ(ids, c.kept ? (std::vector<std::uint64_t>{2, 3, 4}) : (std::vector<std::uint64_t>{3, 4})) << c.what;
    if (c.kept) {
      EXPECT_EQ(s.shapes[0], c.first) << c.what;
    }
    // The paired body moves up one place when the leftover shape before it was removed.
    const Shape& paired = s.shapes[c.kept ? 1 : 0];
    EXPECT_EQ(paired.transform, at(60)) << c.what;
    EXPECT_EQ(s.shapes.back(), from(two_bodies.placeholders[2], 4)) << c.what;
  }
}

TEST(SlideApplyLayout, NewPlaceholdersComeFirstWithIdZero) {
  Shape note = prisk_test::node(5);  // not a placeholder
  Slide s = slide_with({note, from(title_body.placeholders[0], 2, "T")}, BuiltinLayout::TitleContent);
  // The title definition pairs with the existing title, and the body has no partner, so an empty
  // one is made. The slide number definition is not filled either, which leaves three shapes: new
  // body, note, title.
  s.apply_layout(title_body, layout_of(BuiltinLayout::TitleContent,
                                       {def(K::Body, 4, 70), def(K::Title, 0, 10), def(K::SlideNumber, 12, 80)}));
  ASSERT_EQ(s.shapes.size(), 3u);
  EXPECT_EQ(s.shapes[0].id, NodeId{0});
  EXPECT_EQ(s.shapes[0].placeholder, K::Body);
  EXPECT_EQ(s.shapes[0].placeholder_idx, 4u);
  EXPECT_EQ(s.shapes[1], note);
  EXPECT_EQ(s.shapes[2].id, NodeId{2});

  Slide bare = slide_with({}, BuiltinLayout::Blank);
  // An empty old layout suits a slide without shapes: nothing has to be compared with it.
  bare.apply_layout(Layout{}, centred);
  ASSERT_EQ(bare.shapes.size(), 2u);  // no footer: header and footer shapes follow the settings
  EXPECT_EQ(bare.shapes[0], centred.placeholders[0].empty_shape());
  EXPECT_EQ(bare.shapes[1], centred.placeholders[1].empty_shape());
}

// Resetting discards the moved frame, the anchor, the alignment and the bold run, but keeps the
// words and the paragraph level.
TEST(SlideResetToLayout, BackToTheFrameWithoutDirectFormatting) {
  Shape title = from(title_body.placeholders[0], 2, "Bold");
  title.transform.x = 999;
  auto& text = *std::get<AutoShape>(title.kind).text;
  text.props.anchor = Anchor::Bottom;
  text.paragraphs[0].props.alignment = model_prisk::text::Alignment::Center;
  // The level belongs to the outline of the text, not to its direct formatting, so it must still
  // be 2 afterwards.
  text.paragraphs[0].props.level = 2;
  text.paragraphs[0].runs[0].props.bold = true;
  Shape other = prisk_test::node(9);
  Slide s = slide_with({title, other}, BuiltinLayout::TitleContent);
  s.reset_to_layout(title_body);

  ASSERT_EQ(s.shapes.size(), 3u);
  EXPECT_EQ(s.shapes[0].placeholder, K::Body);  // the missing body, in front
  EXPECT_EQ(s.shapes[0].id, NodeId{0});
  const Shape& reset = s.shapes[1];
  EXPECT_EQ(reset.transform, at(10));
  EXPECT_EQ(body(reset).props, title_body.placeholders[0].body_defaults);
  EXPECT_FALSE(body(reset).paragraphs[0].props.alignment.has_value());
  EXPECT_EQ(body(reset).paragraphs[0].props.level, 2);
  EXPECT_TRUE(body(reset).paragraphs[0].runs[0].props == core_model::run::RunProperties{});
  EXPECT_EQ(body(reset).paragraphs[0].runs[0].text, "Bold");
  // A shape that is no placeholder is left exactly as it was.
  EXPECT_EQ(s.shapes[2], other);

  // With every placeholder present nothing is added and the order stays.
  Slide full = slide_with({other, from(title_body.placeholders[1], 3), from(title_body.placeholders[0], 2)},
                          BuiltinLayout::TitleContent);
  // reset_to_layout works in place, so the earlier state has to be copied first. The body stands
  // before the title here, against the layout's order, and must stay there.
  const Slide before = full;
  full.reset_to_layout(title_body);
  EXPECT_TRUE(full == before);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
