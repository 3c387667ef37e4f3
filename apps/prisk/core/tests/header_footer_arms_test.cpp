// "setHeaderFooter": which shapes a slide ends with, where they stand, their ids, and what the
// whole-presentation form does to the master.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::PlaceholderKind;
using model_prisk::master::HfDate;
using prisk_core::command::HfTarget;
using prisk_core::command::SetHeaderFooter;

constexpr auto Date = PlaceholderKind::DateTime;
constexpr auto Footer = PlaceholderKind::Footer;
constexpr auto Number = PlaceholderKind::SlideNumber;

SetHeaderFooter all_on(HfTarget target, std::string footer = "Draft", bool not_on_title = false) {
  return SetHeaderFooter{HfDate::Fixed{"May"}, std::move(footer), true, std::move(target), not_on_title};
}

SetHeaderFooter all_off(HfTarget target) { return SetHeaderFooter{HfDate::Off{}, std::nullopt, false, target, false}; }

std::vector<NodeId> on(std::initializer_list<std::uint64_t> ids) {
  std::vector<NodeId> out;
  for (auto id : ids) out.push_back(NodeId{id});
  return out;
}

// The placeholder kinds of the slide's top-level shapes, in order (none: not a placeholder).
std::vector<std::optional<PlaceholderKind>> kinds(const Slide& slide) {
  std::vector<std::optional<PlaceholderKind>> out;
  for (const auto& shape : slide.shapes) out.push_back(shape.placeholder);
  return out;
}

const Shape& first_of(const Slide& slide, PlaceholderKind kind) {
  return *std::ranges::find(slide.shapes, std::optional(kind), &Shape::placeholder);
}

std::string text_of(const Shape& shape) {
  const auto& body = *std::get<model_prisk::shape::AutoShape>(shape.kind).text;
  std::string out;
  for (const auto& run : body.paragraphs.at(0).runs) out += run.text;
  return out;
}

TEST(HeaderFooterTest, ListedSlidesGetNewShapesAtTheEndWithFreshIds) {
  auto d = document_of(with_slides(3));
  const auto before = d.presentation;
  auto checked = expect_applies(d, all_on(on({4})));
  ASSERT_TRUE(checked);
  const Slide& slide = d.presentation.slides[1];
  const std::size_t content = before.slides[1].shapes.size();
  auto expected = kinds(before.slides[1]);
  expected.insert(expected.end(), {Date, Footer, Number});
  EXPECT_EQ(kinds(slide), expected);
  for (std::size_t i = content; i < slide.shapes.size(); ++i) {
    EXPECT_GE(slide.shapes[i].id.value, before.next_id);
    EXPECT_EQ(slide.shapes[i].name,
              std::string(slide.shapes[i].default_name()) + " " + std::to_string(slide.shapes[i].id.value));
  }
  EXPECT_EQ(text_of(first_of(slide, Date)), "May");
  EXPECT_EQ(text_of(first_of(slide, Footer)), "Draft");
  EXPECT_EQ(d.presentation.slides[0], before.slides[0]);
  EXPECT_EQ(d.presentation.slides[2], before.slides[2]);
  EXPECT_EQ(d.presentation.master, before.master);
  EXPECT_TRUE(std::holds_alternative<prisk_core::command::RestoreSlideContent>(checked->inverse));
  EXPECT_FALSE(checked->patch.master.has_value());

  ASSERT_TRUE(expect_applies(d, all_off(on({4}))));
  EXPECT_EQ(d.presentation.slides[1].shapes, before.slides[1].shapes);
  expect_refused(d, all_on(on({4, 5})), PriskError{PriskError::UnknownSlide{NodeId{5}}});
}

TEST(HeaderFooterTest, AMovedShapeKeepsItsPlaceAndOnlyTopLevelOnesAreReplaced) {
  auto d = document_of(with_slides(2));
  ASSERT_TRUE(expect_applies(d, all_on(on({4}))));
  Slide& slide = d.presentation.slides[1];
  const std::size_t footer_at = slide.shapes.size() - 2;
  slide.shapes[footer_at].transform = Transform{111, 222, 3333, 444, 5.0, true, false};
  Shape second = slide.shapes[footer_at];
  second.id = NodeId{900};
  second.transform.x = 999;
  Shape grouped = second;
  grouped.id = NodeId{902};
  slide.shapes.push_back(second);
  slide.shapes.push_back(group(901, {grouped}));
  d.presentation.next_id = 903;

  ASSERT_TRUE(expect_applies(d, all_on(on({4}), "Final")));
  const Slide& after = d.presentation.slides[1];
  const auto footers = std::ranges::count(after.shapes, std::optional(Footer), &Shape::placeholder);
  EXPECT_EQ(footers, 1);
  const Shape& footer = first_of(after, Footer);
  EXPECT_EQ(footer.transform, (Transform{111, 222, 3333, 444, 5.0, true, false}));
  EXPECT_EQ(text_of(footer), "Final");
  EXPECT_NE(footer.id, NodeId{900});
  const Shape* kept = after.find_shape(NodeId{902});
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->transform.x, 999);
  // The date and number had not moved: they stand where the layout puts them.
  const auto layout = d.presentation.layout_or_builtin(after.layout);
  EXPECT_EQ(first_of(after, Number).transform, layout.find(Number, std::nullopt)->transform);
}

TEST(HeaderFooterTest, TitleSlidesCanBeLeftBare) {
  for (const bool not_on_title : {true, false}) {
    SCOPED_TRACE(not_on_title);
    auto d = document_of(with_slides(2));
    ASSERT_TRUE(expect_applies(d, all_on(on({1, 4}))));
    ASSERT_TRUE(expect_applies(d, all_on(on({1, 4}), "Again", not_on_title)));
    const auto& title = d.presentation.slides[0];
    ASSERT_EQ(title.layout, model_prisk::layout::LayoutKind(model_prisk::layout::BuiltinLayout::Title));
    EXPECT_EQ(std::ranges::count(title.shapes, std::optional(Footer), &Shape::placeholder), not_on_title ? 0 : 1);
    EXPECT_EQ(text_of(first_of(d.presentation.slides[1], Footer)), "Again");
  }
}

TEST(HeaderFooterTest, RepeatsOfASlide) {
  // The slide-number shape's id past the counter: each pass numbers three shapes, and a second pass
  // over a slide replaces what the first made.
  const std::vector<std::pair<std::vector<NodeId>, std::uint64_t>> cases{{on({4, 4}), 2}, {on({4, 1, 4}), 8}};
  for (const auto& [listed, number_id] : cases) {
    auto d = document_of(with_slides(2));
    const auto counter = d.presentation.next_id;
    ASSERT_TRUE(expect_applies(d, all_on(listed)));
    const Slide& slide = d.presentation.slides[1];
    EXPECT_EQ(std::ranges::count(slide.shapes, std::optional(Number), &Shape::placeholder), 1);
    EXPECT_EQ(first_of(slide, Number).id.value, counter + number_id);
  }
}

TEST(HeaderFooterTest, AllSlidesAlsoSetTheMastersSettings) {
  auto d = document_of(with_slides(2));
  d.presentation.master.header_footer.footer = "Old";
  auto checked = expect_applies(d, all_on(HfTarget::All{}, "Everywhere", true));
  ASSERT_TRUE(checked);
  EXPECT_EQ(d.presentation.master.header_footer,
            (model_prisk::master::HeaderFooter{HfDate::Fixed{"May"}, "Everywhere", true, true}));
  EXPECT_EQ(text_of(first_of(d.presentation.slides[1], Footer)), "Everywhere");
  EXPECT_TRUE(checked->patch.master.has_value());
  const auto& steps = std::get<prisk_core::command::Compound>(checked->inverse).commands;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(std::get<prisk_core::command::RestoreSlideContent>(steps[0]).slides.size(), 2u);
  EXPECT_EQ(std::get<prisk_core::command::RestoreDesign>(steps[1]).master.header_footer.footer, "Old");

  auto empty = document_of(Presentation::empty(12192000, 6858000));
  auto bare = expect_applies(empty, all_off(HfTarget::All{}));
  ASSERT_TRUE(bare);
  EXPECT_TRUE(std::get<prisk_core::command::RestoreSlideContent>(
                  std::get<prisk_core::command::Compound>(bare->inverse).commands.at(0))
                  .slides.empty());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
