// "insertSlides": slides from another presentation in its three modes, with their links, media,
// layouts and designs mapped into this one, refusals that leave it as it was, and undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using core_model::media::MediaId;
using core_model::media::MediaStore;
using model_prisk::design::Design;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderKind;
using prisk_core::command::InsertSlides;
using prisk_core::command::Kind;

MediaStore store_of(std::vector<std::vector<std::uint8_t>> items) {
  MediaStore store;
  for (auto& bytes : items) (void)store.insert("image/png", std::move(bytes));
  return store;
}

Shape picture(std::uint64_t id, std::uint32_t media) {
  Shape s = rectangle(id, 0, 0);
  s.kind = model_prisk::shape::PictureShape{MediaId{media}, {}};
  return s;
}

model_prisk::link::Hyperlink jump_to(std::uint64_t slide) {
  return {model_prisk::link::SlideRef{NodeId{slide}}, std::nullopt};
}

// A design that differs from the new presentation's by its theme's name only.
Design other_design(std::uint32_t id) {
  const Presentation p = Presentation::create();
  Design d{id, p.master, p.layouts, p.theme};
  d.theme.name = "Elsewhere";
  return d;
}

// The new presentation's design as a sender holding it as its primary design sends it.
Design primary_as_sent() {
  const Presentation p = Presentation::create();
  return Design{0, p.master, p.layouts, p.theme};
}

std::vector<Kind> kinds_of(const PriskCommand& inverse) {
  std::vector<Kind> kinds;
  for (const auto& c : std::get<prisk_core::command::Compound>(inverse).commands) kinds.push_back(c.kind());
  return kinds;
}

const LayoutKind kOdd = LayoutKind::custom("Odd");

// The command in plain mode.
InsertSlides plain(std::vector<Slide> slides, MediaStore media = {}, std::optional<NodeId> after = std::nullopt) {
  InsertSlides c;
  c.after = after;
  c.slides = std::move(slides);
  c.media = std::move(media);
  return c;
}

// Keeping the source formatting: design mode with designs, layout mode with layouts alone.
InsertSlides keeping(std::vector<Slide> slides, std::vector<Design> designs,
                     std::vector<model_prisk::layout::Layout> layouts = {}, MediaStore media = {}) {
  InsertSlides c = plain(std::move(slides), std::move(media));
  c.designs = std::move(designs);
  c.layouts = std::move(layouts);
  c.keep_source_formatting = true;
  return c;
}

TEST(InsertSlides, RefusedCommandsChangeNothing) {
  struct Case {
    std::string what;
    InsertSlides command;
    PriskError error;
  };
  Slide on_design_2 = slide_of(7, BuiltinLayout::Blank);
  on_design_2.design = 2;
  Slide on_design_5 = slide_of(8, BuiltinLayout::Blank);
  on_design_5.design = 5;
  Slide unsent_picture = slide_of(9, BuiltinLayout::Blank, {picture(10, 7)});
  unsent_picture.design = 2;
  Design adds_media = other_design(2);
  adds_media.master.shapes.push_back(picture(30, 1));
  const std::vector<Case> cases{
      {"nothing to insert", plain({}), invalid_command("no slides to insert")},
      {"unknown slide after",
       plain({slide_of(7, BuiltinLayout::Blank)}, {}, NodeId{99}),
       {PriskError::UnknownSlide{NodeId{99}}}},
      {"design not sent", keeping({on_design_2, on_design_5}, {primary_as_sent(), other_design(2)}),
       invalid_command("slide 8 uses design 5 that was not sent")},
      {"custom layout missing from the equal design", keeping({slide_of(7, kOdd)}, {primary_as_sent()}),
       invalid_command("inserted slide uses the missing layout custom:Odd")},
      // This presentation holds an item under the unsent id: the picture must not show it.
      {"picture media not sent",
       plain({slide_of(7, BuiltinLayout::Blank, {picture(8, 1)})}),
       {PriskError::UnknownMedia{1}}},
      // The design and its media were added before the second slide failed.
      {"late refusal withdraws the added design and media",
       keeping({on_design_2, unsent_picture}, {adds_media}, {}, store_of({{1, 2, 3}})),
       {PriskError::UnknownMedia{7}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = document_of(with_slides(2));
    (void)d.presentation.media.insert("image/png", std::vector<std::uint8_t>{9, 9});
    expect_refused(d, PriskCommand{c.command}, c.error);
  }
}

TEST(InsertSlides, PlainModeMapsLinksLayoutsAndIds) {
  auto d = document_of(with_slides(1));
  Shape linked = rectangle(2, 0, 0);
  linked.click_action = jump_to(5);
  Shape text_link = rectangle(3, 0, 0);
  model_prisk::text::TextBody body;
  body.paragraphs.push_back({{}, {{{}, "gone", std::nullopt, jump_to(40)}}});
  std::get<model_prisk::shape::AutoShape>(text_link.kind).text = body;
  Slide first = slide_of(1, kOdd, {linked, text_link, placeholder(4, PlaceholderKind::CenteredTitle)});
  model_prisk::anim::Animation spin;
  spin.id = NodeId{30};
  spin.shape = NodeId{3};
  spin.start_on = model_prisk::anim::StartOn{NodeId{2}};
  first.animations.push_back(spin);
  Slide second = slide_of(5, kOdd, {placeholder(6, PlaceholderKind::Body), placeholder(7, PlaceholderKind::Body)});

  auto checked = expect_applies(d, PriskCommand{plain({first, second})});
  ASSERT_TRUE(checked);
  const auto& slides = d.presentation.slides;
  ASSERT_EQ(slides.size(), 3u);
  // Inserted first, in the order sent.
  const Slide& a = slides[0];
  const Slide& b = slides[1];
  EXPECT_EQ(slides[2].id, NodeId{1});
  EXPECT_EQ(a.layout, LayoutKind(BuiltinLayout::Title));
  EXPECT_EQ(b.layout, LayoutKind(BuiltinLayout::TwoContent));
  // The re-fit may add placeholders before the copied shapes: find these by their content.
  const auto linked_copy = std::ranges::find_if(a.shapes, [](const Shape& s) { return s.click_action.has_value(); });
  ASSERT_NE(linked_copy, a.shapes.end());
  const Shape& link = *linked_copy;
  EXPECT_NE(link.id, NodeId{2});
  EXPECT_EQ(link.click_action, jump_to(b.id.value));
  const auto text_copy = std::ranges::find_if(a.shapes, [](const Shape& s) {
    const auto* shape = std::get_if<model_prisk::shape::AutoShape>(&s.kind);
    return shape && shape->text && !shape->text->paragraphs.empty() && !shape->text->paragraphs[0].runs.empty();
  });
  ASSERT_NE(text_copy, a.shapes.end());
  const Shape& text = *text_copy;
  EXPECT_EQ(std::get<model_prisk::shape::AutoShape>(text.kind).text->paragraphs.at(0).runs.at(0).hyperlink,
            std::nullopt);
  ASSERT_EQ(a.animations.size(), 1u);
  EXPECT_EQ(a.animations[0].shape, text.id);
  EXPECT_EQ(a.animations[0].start_on, model_prisk::anim::StartOn{link.id});
  EXPECT_NE(a.animations[0].id, NodeId{30});
}

TEST(InsertSlides, MediaIsStoredOnceAndSoundsWithoutMediaAreDropped) {
  auto d = document_of(with_slides(1));
  (void)d.presentation.media.insert("image/png", std::vector<std::uint8_t>{0, 0});
  const MediaId held = d.presentation.media.insert("image/png", std::vector<std::uint8_t>{1, 1});
  const MediaId added{held.value + 1};
  // Sender ids 1 (equal to the held item) and 2 (new, stored here as `added`).
  Slide pictures = slide_of(10, BuiltinLayout::Blank, {picture(11, 1), picture(12, 2)});
  pictures.transition = model_prisk::anim::Transition{};
  pictures.transition->sound = model_prisk::anim::PlaySound{MediaId{2}, false};
  // Sound and background name an id the sender did not send, which this presentation holds once
  // the sent items are stored: they must not show that item.
  Slide unsent = slide_of(20, BuiltinLayout::Blank);
  unsent.transition = model_prisk::anim::Transition{};
  unsent.transition->sound = model_prisk::anim::PlaySound{added, false};
  unsent.background = model_prisk::theme::PictureFill{added};

  auto checked = expect_applies(d, PriskCommand{plain({pictures, unsent}, store_of({{1, 1}, {2, 2}}), NodeId{1})});
  ASSERT_TRUE(checked);
  const auto& p = d.presentation;
  ASSERT_EQ(p.slides.size(), 3u);
  EXPECT_EQ(Presentation::media_of(p.slides[1].shapes), (std::vector<MediaId>{held, added}));
  const model_prisk::anim::TransitionSound mapped_sound = model_prisk::anim::PlaySound{added, false};
  EXPECT_EQ(p.slides[1].transition->sound, mapped_sound);
  ASSERT_TRUE(p.slides[2].transition);
  EXPECT_EQ(p.slides[2].transition->sound, std::nullopt);
  EXPECT_EQ(p.slides[2].background, std::nullopt);
  // Only the new item is taken out again by undo.
  EXPECT_EQ(kinds_of(checked->inverse), (std::vector{Kind::DeleteSlides, Kind::RemoveMedia}));
  EXPECT_EQ(std::get<prisk_core::command::Compound>(checked->inverse).commands.at(1),
            PriskCommand{prisk_core::command::RemoveMedia{added}});
}

TEST(InsertSlides, LayoutModeAddsCustomLayoutsUnderFreeNames) {
  auto d = document_of(with_slides(1));
  const auto layouts_before = d.presentation.layouts.size();
  model_prisk::layout::Layout sent = *Presentation::create().layout(BuiltinLayout::TitleContent);
  // Connected shapes on the layout: the connector must follow them to their new ids.
  sent.shapes = {rectangle(50, 0, 0), rectangle(51, 5000, 0), connector(52, {1000, 0, 4000, 10}, 50, 51)};
  Slide s = slide_of(3, BuiltinLayout::TitleContent, {placeholder(4, PlaceholderKind::Title)});
  s.shapes[0].transform = {11, 22, 33, 44};

  auto checked = expect_applies(d, PriskCommand{keeping({s, slide_of(5, BuiltinLayout::TitleContent)}, {}, {sent})});
  ASSERT_TRUE(checked);
  const auto& p = d.presentation;
  ASSERT_EQ(p.layouts.size(), layouts_before + 1);
  const auto& added = p.layouts.back();
  EXPECT_EQ(added.kind, LayoutKind::custom("Title and Content 2"));
  EXPECT_EQ(added.name, "");
  EXPECT_EQ(p.slides[0].layout, added.kind);
  EXPECT_EQ(p.slides[1].layout, added.kind);
  ASSERT_EQ(p.slides[0].shapes.size(), 1u);
  EXPECT_EQ(p.slides[0].shapes[0].transform, (Transform{11, 22, 33, 44}));
  ASSERT_EQ(added.shapes.size(), 3u);
  const auto& link = std::get<model_prisk::connector::Connector>(added.shapes[2].kind);
  ASSERT_TRUE(link.start && link.end);
  EXPECT_NE(added.shapes[0].id, NodeId{50});
  EXPECT_EQ(link.start->shape, added.shapes[0].id);
  EXPECT_EQ(link.end->shape, added.shapes[1].id);
  EXPECT_TRUE(checked->patch.layouts);
}

TEST(InsertSlides, DesignModeReusesEqualDesignsAndUndoRemovesWhatItAdded) {
  auto d = document_of(with_slides(1));
  Design added = other_design(2);
  added.master.shapes = {picture(60, 1), rectangle(61, 0, 0), connector(62, {0, 0, 10, 10}, 60, 61)};
  added.master.background = model_prisk::theme::PictureFill{MediaId{2}};
  Slide on_primary = slide_of(1, BuiltinLayout::Title);
  Slide on_other = slide_of(4, BuiltinLayout::Blank);
  on_other.design = 2;

  auto checked = expect_applies(
      d, PriskCommand{keeping({on_primary, on_other}, {primary_as_sent(), added}, {}, store_of({{7}, {8}}))});
  ASSERT_TRUE(checked);
  const auto& p = d.presentation;
  ASSERT_EQ(p.designs.size(), 1u);
  const auto& design = p.designs[0];
  EXPECT_EQ(design.id, 1u);
  EXPECT_EQ(design.theme.name, "Elsewhere");
  EXPECT_EQ(p.slides[0].design, std::nullopt);
  EXPECT_EQ(p.slides[1].design, 1u);
  const auto& link = std::get<model_prisk::connector::Connector>(design.master.shapes.at(2).kind);
  EXPECT_EQ(link.start->shape, design.master.shapes[0].id);
  EXPECT_EQ(link.end->shape, design.master.shapes[1].id);
  EXPECT_EQ(p.media.size(), 2u);
  // Undo takes out the slides, then the design, which still shows the two items, then the items.
  EXPECT_EQ(kinds_of(checked->inverse),
            (std::vector{Kind::DeleteSlides, Kind::RestoreDesign, Kind::RemoveMedia, Kind::RemoveMedia}));

  // The same design sent again is the extra design added above.
  auto again = expect_applies(d, PriskCommand{keeping({on_other}, {added})});
  ASSERT_TRUE(again);
  EXPECT_EQ(d.presentation.designs.size(), 1u);
  EXPECT_EQ(d.presentation.slides[0].design, 1u);
  EXPECT_EQ(kinds_of(again->inverse), (std::vector{Kind::DeleteSlides}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
