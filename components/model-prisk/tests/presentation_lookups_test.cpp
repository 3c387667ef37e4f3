/*
 * Checks how a presentation finds shapes, slides, animations and custom shows by id, and how it
 * lists media, starts out empty and is copied. A small two-slide presentation with nested groups
 * and repeated ids serves the lookup and copy tests. Lookups return pointers into the
 * presentation's own slides, so the tests compare addresses as well as ids. Since earlier lookups
 * may leave hints behind, one test changes the slides step by step and asks again after each
 * change.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::media::MediaId;
using model_prisk::presentation::Presentation;
using model_prisk::slide::Slide;
using prisk_test::animation;
using prisk_test::clip;
using prisk_test::group;
using prisk_test::node;
using prisk_test::NodeId;
using prisk_test::picture;
using prisk_test::Shape;

Slide slide(std::uint64_t id, std::vector<Shape> shapes, std::vector<model_prisk::anim::Animation> animations = {}) {
  Slide s;
  s.id = NodeId{id};
  s.shapes = std::move(shapes);
  s.animations = std::move(animations);
  return s;
}

// Slide 1 holds shape 2 and the animation 3; slide 10 holds group 11 (group 12 (13)) and the
// animations 14 and 3 (a repeated id, which validation refuses: the first slide wins).
Presentation two_slides() {
  Presentation p;
  p.slides = {slide(1, {node(2)}, {animation(3, 2)}),
              slide(10, {group(11, {group(12, {node(13)})})}, {animation(14, 13), animation(3, 13)})};
  // Id 4 is used twice on purpose: a lookup must return "Short", the first, and not "Shadowed".
  p.custom_shows = {{4, "Short", {NodeId{10}}}, {4, "Shadowed", {}}, {9, "Long", {}}};
  return p;
}

// Shapes, slides and animations are looked up separately, so an id found as one kind must not turn
// up as another: 1 is a slide, and asking for a shape 1 gives nothing.
TEST(PresentationLookups, ShapesSlidesAndAnimationsById) {
  struct Case {
    std::uint64_t id;
    std::optional<std::uint64_t> shape_on;      // the slide holding a shape of this id
    std::optional<std::size_t> slide_at;        // the index of a slide of this id
    std::optional<std::uint64_t> animation_on;  // the slide holding an animation of this id
  };
  // Id 3 is an animation on both slides and must be found on slide 1. Id 13 lies two groups deep,
  // and 11 shows that a group is itself a shape that can be found. Id 99 is used nowhere.
  const std::vector<Case> cases = {
      {1, std::nullopt, 0, std::nullopt},   {10, std::nullopt, 1, std::nullopt},
      {2, 1, std::nullopt, std::nullopt},   {13, 10, std::nullopt, std::nullopt},
      {11, 10, std::nullopt, std::nullopt}, {3, std::nullopt, std::nullopt, 1},
      {14, std::nullopt, std::nullopt, 10}, {99, std::nullopt, std::nullopt, std::nullopt},
  };
  Presentation p = two_slides();
  // Reaches the const lookups, while the mutable ones go through p. Both must lead to the same
  // objects.
  const Presentation& view = p;
  for (const auto& c : cases) {
    const NodeId id{c.id};
    auto shape = view.find_shape(id);
    // Stops the test on a mismatch, because the branch below dereferences the optional.
    ASSERT_EQ(shape.has_value(), c.shape_on.has_value()) << c.id;
    const Slide* holder = view.slide_of(id);
    if (c.shape_on) {
      EXPECT_EQ(shape->shape->id, id);
      EXPECT_EQ(shape->slide->id, NodeId{*c.shape_on});
      // Equal addresses, not just equal ids: both lookups must point at the same slide in the
      // presentation.
      EXPECT_EQ(holder, shape->slide);
      EXPECT_EQ(p.find_shape_mut(id), shape->shape);
    } else {
      EXPECT_EQ(holder, nullptr) << c.id;
      EXPECT_EQ(p.find_shape_mut(id), nullptr) << c.id;
    }
    EXPECT_EQ(view.slide_index(id), c.slide_at) << c.id;
    const Slide* by_id = view.slide(id);
    // The expected pointer is built from the expected index, so a copy of the right slide would
    // not pass.
    EXPECT_EQ(by_id, c.slide_at ? &p.slides[*c.slide_at] : nullptr) << c.id;
    EXPECT_EQ(p.slide_mut(id), by_id) << c.id;
    auto anim = view.find_animation(id);
    ASSERT_EQ(anim.has_value(), c.animation_on.has_value()) << c.id;
    if (anim) {
      EXPECT_EQ(anim->slide->id, NodeId{*c.animation_on});
      EXPECT_EQ(anim->animation->id, id);
    }
  }
  ASSERT_NE(view.custom_show(4), nullptr);
  EXPECT_EQ(view.custom_show(4)->name, "Short");
  EXPECT_EQ(view.custom_show(10), nullptr);  // a slide's id is no custom show's
}

// Lookups leave hints behind; whatever then changes the slides, the next answers are those of a
// search of the slides as they now are.
TEST(PresentationLookups, AnswersFollowTheSlidesAfterTheyChange) {
  struct Where {
    std::uint64_t id;
    std::optional<std::uint64_t> shape_on;
    std::optional<std::size_t> slide_at;
    std::optional<std::uint64_t> animation_on;
  };
  struct Step {
    const char* change;
    void (*apply)(Presentation&);
    std::vector<Where> after;
  };
  // The steps build on each other, so their order matters. Slides go from 1, 10 to 10, 1 after the
  // swap, to 20, 10, 1 after the insertion and to 20, 10 after the deletion. Each list of
  // expectations describes the state after its own step.
  const std::vector<Step> steps = {
      {"slides swapped",
       [](Presentation& p) { std::swap(p.slides[0], p.slides[1]); },
       {{1, std::nullopt, 1, std::nullopt},
        {10, std::nullopt, 0, std::nullopt},
        {2, 1, std::nullopt, std::nullopt},
        {13, 10, std::nullopt, std::nullopt},
        {14, std::nullopt, std::nullopt, 10}}},
      {"a shape moved out of its group onto the other slide",
       [](Presentation& p) {
         // After the swap slide 10 is at index 0, so this walks group 11 to group 12, the holder
         // of 13.
         auto& inner = std::get<model_prisk::shape::GroupShape>(
             std::get<model_prisk::shape::GroupShape>(p.slides[0].shapes[0].kind).children[0].kind);
         // The shape is copied before the group is emptied, or there would be nothing left to
         // copy. Adding to the other slide's shapes leaves the reference to the group valid.
         p.slides[1].shapes.push_back(inner.children[0]);
         inner.children.clear();
       },
       {{13, 1, std::nullopt, std::nullopt}, {12, 10, std::nullopt, std::nullopt}}},
      {"an animation moved to the other slide",
       [](Presentation& p) {
         // Slide 10 lists 14 before 3, so index 0 is animation 14. It is copied first and then
         // erased, so it is never on neither slide.
         p.slides[1].animations.push_back(p.slides[0].animations[0]);
         p.slides[0].animations.erase(p.slides[0].animations.begin());
       },
       {{14, std::nullopt, std::nullopt, 1}}},
      {"a slide put first",
       [](Presentation& p) { p.slides.insert(p.slides.begin(), slide(20, {node(21)})); },
       {{20, std::nullopt, 0, std::nullopt},
        {10, std::nullopt, 1, std::nullopt},
        {1, std::nullopt, 2, std::nullopt},
        {21, 20, std::nullopt, std::nullopt},
        {2, 1, std::nullopt, std::nullopt}}},
      {"slide 1 deleted",
       [](Presentation& p) { p.slides.pop_back(); },
       {{1, std::nullopt, std::nullopt, std::nullopt},
        {2, std::nullopt, std::nullopt, std::nullopt},
        {13, std::nullopt, std::nullopt, std::nullopt},
        {14, std::nullopt, std::nullopt, std::nullopt},
        {10, std::nullopt, 1, std::nullopt},
        {11, 10, std::nullopt, std::nullopt}}},
  };
  Presentation p = two_slides();
  const Presentation& view = p;
  // A fatal check inside this lambda leaves only the lambda, so the loop goes on with the next
  // expectation. The change is added to each message because one id is checked after several
  // steps.
  const auto expect_where = [&](const Presentation& in, const Where& w, const char* change) {
    const NodeId id{w.id};
    const auto shape = in.find_shape(id);
    ASSERT_EQ(shape.has_value(), w.shape_on.has_value()) << change << ": " << w.id;
    if (shape) EXPECT_EQ(shape->slide->id, NodeId{*w.shape_on}) << change << ": " << w.id;
    EXPECT_EQ(in.slide_index(id), w.slide_at) << change << ": " << w.id;
    const auto anim = in.find_animation(id);
    ASSERT_EQ(anim.has_value(), w.animation_on.has_value()) << change << ": " << w.id;
    if (anim) EXPECT_EQ(anim->slide->id, NodeId{*w.animation_on}) << change << ": " << w.id;
  };
  // Each id is asked for in all three ways before the first change, giving one hit and two misses
  // apiece. Any hint from the old arrangement therefore exists when the slides start to move.
  for (std::uint64_t id : {1, 10, 2, 11, 12, 13, 3, 14}) {
    (void)view.find_shape(NodeId{id});
    (void)view.slide_index(NodeId{id});
    (void)view.find_animation(NodeId{id});
  }
  // All changes hit the same presentation, and the lookups of one step may leave hints that the
  // next step makes stale.
  for (const Step& step : steps) {
    step.apply(p);
    for (const Where& w : step.after) expect_where(view, w, step.change);
  }
  // A copy answers with its own slides.
  const Presentation copy = p;
  // The slides are now 20 and 10. The address must lie in the copy, which a hint still pointing
  // into the original would break.
  EXPECT_EQ(copy.find_shape(NodeId{21})->slide, &copy.slides[0]);
  EXPECT_EQ(copy.slide(NodeId{10}), &copy.slides[1]);
}

TEST(PresentationMediaOf, EachMediaOnceInOrderOfFirstUse) {
  Shape chart = node(5);
  model_prisk::chart::ChartShape with_book;
  // The chart's only media is its workbook, which must be listed like a picture or clip.
  with_book.workbook = MediaId{8};
  chart.kind = model_prisk::shape::ShapeKind::Chart(with_book);
  struct Case {
    const char* what;
    std::vector<Shape> shapes;
    std::vector<std::uint32_t> expected;
  };
  // Media come out in reading order, groups entered where they stand and repeats dropped. In the
  // second case the clip gives 7, the chart 8, the nested picture 2, and the last clip repeats 7
  // and 2, so the list is 7, 8, 2.
  const std::vector<Case> cases = {
      {"picture, group with the same picture, clip with poster",
       {picture(1, 3), group(2, {picture(3, 3)}), clip(4, 5, 6)},
       {3, 5, 6}},
      {"clip without poster, workbook, deep group",
       {clip(1, 7), chart, group(2, {group(3, {picture(4, 2), clip(9, 7, 2)})})},
       {7, 8, 2}},
      {"auto shapes", {node(1), node(6)}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint32_t> got;
    for (MediaId id : Presentation::media_of(c.shapes)) got.push_back(id.value);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST(PresentationEmpty, BuiltInDesignForTheSizeAndNothingElse) {
  const Presentation p = Presentation::empty(9144000, 6858000);
  EXPECT_EQ(p.slide_size, (model_prisk::presentation::SlideSize{9144000, 6858000}));
  EXPECT_TRUE(p.slides.empty());
  EXPECT_EQ(p.master, model_prisk::master::SlideMaster::builtin(9144000, 6858000));
  using L = model_prisk::layout::BuiltinLayout;
  const std::vector<L> order = {
      L::Title, L::TitleContent,       L::SectionHeader,      L::TwoContent,   L::Comparison,       L::TitleOnly,
      L::Blank, L::ContentWithCaption, L::PictureWithCaption, L::VerticalText, L::VerticalTitleText};
  // Ends the test on a wrong count, since the loop below indexes the layouts by the expected
  // order.
  ASSERT_EQ(p.layouts.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(p.layouts[i], model_prisk::layout::Layout::from_master(order[i], p.master, 9144000, 6858000)) << i;
  EXPECT_EQ(p.theme, model_prisk::theme::Theme{});
  EXPECT_TRUE(p.designs.empty() && p.sections.empty() && p.custom_shows.empty() && p.table_styles.empty());
  EXPECT_EQ(p.media, core_model::media::MediaStore::create());
  EXPECT_EQ(p.view, model_prisk::view::ViewProps{});
  EXPECT_EQ(p.show_settings, model_prisk::view::ShowSettings{});
  EXPECT_EQ(p.next_id, 1u);
  // The default size is 16:9.
  EXPECT_EQ(model_prisk::presentation::SlideSize{}, (model_prisk::presentation::SlideSize{12192000, 6858000}));
}

TEST(PresentationCopy, ChangingACopyLeavesTheOriginalEqual) {
  Presentation original = Presentation::empty(12192000, 6858000);
  // Assigning slides directly does not move the id counter, which is why it is still 1 at the end
  // although ids up to 14 are in use.
  original.slides = two_slides().slides;
  original.media.insert("image/png", core_model::media::SharedBytes(std::vector<std::uint8_t>{1, 2, 3}));
  const Presentation before = original;

  Presentation copy = original;
  ASSERT_TRUE(copy == original);
  copy.reserve_id(NodeId{50});
  // Changes a shape two groups deep, where a copy that shared nested children would alter the
  // original too.
  copy.find_shape_mut(NodeId{13})->name = "changed";
  copy.layouts[0].name = "changed";
  copy.master.name = "changed";
  copy.media.insert("image/png", core_model::media::SharedBytes(std::vector<std::uint8_t>{4}));
  EXPECT_FALSE(copy == original);
  EXPECT_TRUE(original == before);
  // The earlier comparison is with another copy, which shared storage would change alike. These
  // last checks use fixed values and so do not depend on copies being separate.
  EXPECT_EQ(original.next_id, 1u);
  EXPECT_TRUE(original.find_shape(NodeId{13})->shape->name.empty());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
