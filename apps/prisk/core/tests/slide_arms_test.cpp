// The commands on whole slides, each run with its undo and redo: where new and copied slides go
// and the ids they take, deleting and putting back, moving, hiding, notes and layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::AutoShape;

std::vector<std::uint64_t> order_of(const PriskDocument& d) {
  std::vector<std::uint64_t> ids;
  for (const auto& s : d.presentation.slides) ids.push_back(s.id.value);
  return ids;
}

TEST(SlideCommands, AddSlide) {
  const struct {
    const char* members;
    std::size_t position;
    std::size_t id_pairs;
  } cases[] = {
      {R"("layout":"blank")", 0, 0},
      {R"("after":7,"layout":"titleContent")", 3, 0},
      {R"("after":1,"layout":"titleContent","newIds":[-1,-2,-3])", 1, 3},
      {R"("layout":"titleContent","newIds":[40,41,42])", 0, 0},
  };
  for (const auto& c : cases) {
    auto d = document_of(with_slides(3));
    auto checked = expect_applies(d, std::string(R"({"type":"addSlide",)") + c.members + "}");
    ASSERT_TRUE(checked) << c.members;
    ASSERT_EQ(d.presentation.slides.size(), 4u);
    const Slide& added = d.presentation.slides[c.position];
    EXPECT_EQ(checked->patch.id_map.size(), c.id_pairs) << c.members;
    EXPECT_EQ(checked->inverse, PriskCommand(prisk_core::command::DeleteSlides{{added.id}}));
    for (const auto& shape : added.shapes)
      EXPECT_EQ(shape.name, std::string(shape.default_name()) + " " + std::to_string(shape.id.value));
  }
  // A layout the design lacks comes from the master; its placeholders take the ids asked for.
  auto d = document_of(with_slides(1));
  std::erase_if(d.presentation.layouts, [](const auto& l) {
    return l.kind == model_prisk::layout::LayoutKind(model_prisk::layout::BuiltinLayout::TitleContent);
  });
  ASSERT_TRUE(expect_applies(d, R"({"type":"addSlide","layout":"titleContent","newIds":[50,51,52]})"));
  const Slide& made = d.presentation.slides[0];
  ASSERT_EQ(made.shapes.size(), 2u);
  EXPECT_EQ(made.shapes[0].id, NodeId{51});
  EXPECT_EQ(made.shapes[0].placeholder, model_prisk::layout::PlaceholderKind::Title);
}

TEST(SlideCommands, AddSlideRefusals) {
  using E = PriskError;
  const struct {
    const char* command;
    E error;
  } cases[] = {
      {R"({"type":"addSlide","after":1,"layout":"titleContent","newIds":[-1,-2]})",
       invalid_command("expected 0 or 3 new ids, got 2")},
      {R"({"type":"addSlide","layout":"custom:Nope"})", invalid_command("unknown layout custom:Nope")},
      {R"({"type":"addSlide","after":99,"layout":"blank"})", E{E::UnknownSlide{NodeId{99}}}},
      {R"({"type":"addSlide","layout":"titleContent","newIds":[-1,5,-3]})", invalid_command("id 5 is already in use")},
      {R"({"type":"addSlide","layout":"titleContent","newIds":[-1,-2,-1]})",
       invalid_command("temporary id -1 used twice")},
  };
  for (const auto& c : cases) {
    auto d = document_of(with_slides(3));
    expect_refused(d, c.command, c.error);
  }
}

TEST(SlideCommands, DeleteAndRestore) {
  auto d = document_of(with_slides(4));
  auto checked = expect_applies(d, R"({"type":"deleteSlides","ids":[10,4]})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(order_of(d), (std::vector<std::uint64_t>{1, 7}));
  const auto& pairs = std::get<prisk_core::command::RestoreSlides>(checked->inverse).slides;
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].first, 1u);
  EXPECT_EQ(pairs[1].first, 3u);

  auto all = document_of(with_slides(3));
  ASSERT_TRUE(expect_applies(all, R"({"type":"deleteSlides","ids":[4,1,7]})"));
  EXPECT_TRUE(all.presentation.slides.empty());

  using E = PriskError;
  const struct {
    const char* command;
    E error;
  } refusals[] = {
      {R"({"type":"deleteSlides","ids":[1,1]})", invalid_command("a slide is listed twice")},
      {R"({"type":"deleteSlides","ids":[1,99]})", E{E::UnknownSlide{NodeId{99}}}},
      {R"({"type":"deleteSlides","ids":[]})", invalid_command("no slides to delete")},
  };
  for (const auto& c : refusals) expect_refused(d, c.command, c.error);
}

TEST(SlideCommands, DeletingASlideThatSectionsAndShowsList) {
  auto d = document_of(with_slides(3));
  auto& p = d.presentation;
  ASSERT_TRUE(p.add_section("First", std::nullopt).has_value());
  ASSERT_TRUE(p.add_section("Second", NodeId{4}).has_value());
  p.custom_shows.push_back({1, "Short", {NodeId{4}, NodeId{1}}});
  auto checked = expect_applies(d, R"({"type":"deleteSlides","ids":[4]})");
  ASSERT_TRUE(checked);
  EXPECT_TRUE(checked->patch.sections.has_value());
  EXPECT_TRUE(checked->patch.custom_shows.has_value());
  EXPECT_EQ(d.presentation.custom_shows[0].slide_ids, (std::vector<NodeId>{NodeId{1}}));
  EXPECT_TRUE(std::holds_alternative<prisk_core::command::Compound>(checked->inverse));
}

TEST(SlideCommands, RestoreSlidesRefusals) {
  auto source = with_slides(2);
  const std::string slide = json::to_text(source.slides[1]);  // id 4
  std::string other = slide;
  other.replace(other.find("\"id\":4"), 6, "\"id\":40");
  const struct {
    std::string pairs;
    std::string error;
  } cases[] = {
      {"[[3," + other + "]]", "slide index 3 out of range"},
      {"[[0," + slide + "]]", "id 4 is already in use"},
      {"[[0," + other + "],[5," + other + "]]", "slide index 5 out of range"},
      {"[[0," + other + "],[1," + other + "]]", "id 40 is already in use"},
  };
  for (const auto& c : cases) {
    auto d = document_of(with_slides(2));
    expect_refused(d, R"({"type":"restoreSlides","slides":)" + c.pairs + "}", invalid_command(c.error));
  }
}

TEST(SlideCommands, DuplicateFollowsTriggersAndConnectors) {
  auto p = with_slides(1);
  Slide& s = p.slides[0];
  s.shapes = {rectangle(20, 0, 0), rectangle(21, 5000, 0), connector(22, {1000, 500, 4000, 0}, 20, 21)};
  model_prisk::anim::Animation played;
  played.id = NodeId{30};
  played.shape = NodeId{21};
  played.start_on = model_prisk::anim::StartOn(NodeId{20});
  s.animations = {played};
  p.next_id = 40;
  auto d = document_of(std::move(p));
  auto checked = expect_applies(d, R"({"type":"duplicateSlide","id":1,"newIds":[-1,-2,-3,-4]})");
  ASSERT_TRUE(checked);
  ASSERT_EQ(order_of(d), (std::vector<std::uint64_t>{1, 40}));
  const Slide& copy = d.presentation.slides[1];
  EXPECT_EQ(copy.shapes[0].id, NodeId{41});
  ASSERT_EQ(copy.animations.size(), 1u);
  EXPECT_EQ(copy.animations[0].id, NodeId{44});
  EXPECT_EQ(copy.animations[0].shape, NodeId{42});
  EXPECT_EQ(copy.animations[0].start_on, model_prisk::anim::StartOn(NodeId{41}));
  const auto& c = connector_in(copy, 43);
  EXPECT_EQ(c.start->shape, NodeId{41});
  EXPECT_EQ(c.end->shape, NodeId{42});
  EXPECT_EQ(checked->patch.id_map.size(), 4u);

  expect_refused(d, R"({"type":"duplicateSlide","id":1,"newIds":[-1]})",
                 invalid_command("expected 0 or 4 new ids, got 1"));
}

TEST(SlideCommands, MoveSlide) {
  const struct {
    int to;
    std::vector<std::uint64_t> order;
  } cases[] = {{0, {4, 1, 7}}, {2, {1, 7, 4}}, {1, {1, 4, 7}}};
  for (const auto& c : cases) {
    auto d = document_of(with_slides(3));
    auto checked = expect_applies(d, R"({"type":"moveSlide","id":4,"toIndex":)" + std::to_string(c.to) + "}");
    ASSERT_TRUE(checked);
    EXPECT_EQ(order_of(d), c.order);
    EXPECT_EQ(checked->inverse, PriskCommand(prisk_core::command::MoveSlide{NodeId{4}, 1}));
  }
  auto d = document_of(with_slides(3));
  expect_refused(d, R"({"type":"moveSlide","id":4,"toIndex":3})", invalid_command("slide index 3 out of range (0..3)"));
  expect_refused(d, R"({"type":"moveSlide","id":5,"toIndex":0})", PriskError{PriskError::UnknownSlide{NodeId{5}}});
}

TEST(SlideCommands, HiddenAndNotes) {
  auto d = document_of(with_slides(3));
  auto checked = expect_applies(d, R"({"type":"setSlidesHidden","slides":[7,1,7],"hidden":true})");
  ASSERT_TRUE(checked);
  const auto& restored = std::get<prisk_core::command::RestoreSlideContent>(checked->inverse).slides;
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_EQ(restored[0].id, NodeId{1});
  EXPECT_EQ(restored[1].id, NodeId{7});
  EXPECT_TRUE(d.presentation.slides[2].hidden);
  EXPECT_FALSE(d.presentation.slides[1].hidden);
  expect_refused(d, R"({"type":"setSlidesHidden","slides":[1,99],"hidden":false})",
                 PriskError{PriskError::UnknownSlide{NodeId{99}}});

  ASSERT_TRUE(expect_applies(d, R"({"type":"setNotes","slide":4,"notes":"  say hello "})"));
  EXPECT_EQ(d.presentation.slides[1].notes, "  say hello ");
  ASSERT_TRUE(expect_applies(d, R"({"type":"setNotes","slide":4,"notes":""})"));
  EXPECT_FALSE(d.presentation.slides[1].notes);
}

TEST(SlideCommands, AnotherLayoutDropsEmptyPlaceholdersAndKeepsFilledOnes) {
  auto p = with_slides(1);
  const NodeId added = *p.add_slide(model_prisk::layout::BuiltinLayout::TwoContent);
  Slide& s = *p.slide_mut(added);
  ASSERT_EQ(s.shapes.size(), 3u);
  auto& body = std::get<AutoShape>(s.shapes[2].kind).text;
  if (!body) body.emplace();
  body->paragraphs = {model_prisk::text::TextParagraph::plain("kept")};
  const NodeId filled = s.shapes[2].id;
  auto d = document_of(std::move(p));
  ASSERT_TRUE(expect_applies(
      d, R"({"type":"setSlideLayout","slide":)" + std::to_string(added.value) + R"(,"layout":"titleOnly"})"));
  const Slide& after = *d.presentation.slide(added);
  ASSERT_EQ(after.shapes.size(), 2u);
  EXPECT_EQ(after.shapes[1].id, filled);
  EXPECT_EQ(after.layout, model_prisk::layout::LayoutKind(model_prisk::layout::BuiltinLayout::TitleOnly));
  // Back to two contents: the missing placeholder is new, numbered from the counter and named.
  const auto next = d.presentation.next_id;
  ASSERT_TRUE(expect_applies(
      d, R"({"type":"setSlideLayout","slide":)" + std::to_string(added.value) + R"(,"layout":"twoContent"})"));
  ASSERT_EQ(d.presentation.slide(added)->shapes.size(), 3u);
  EXPECT_EQ(d.presentation.slide(added)->shapes[0].id.value, next);
  expect_refused(d, R"({"type":"setSlideLayout","slide":1,"layout":"custom:Nope"})",
                 invalid_command("unknown layout custom:Nope"));
}

TEST(SlideCommands, ResetSlidePutsPlaceholdersBack) {
  auto d = document_of(with_slides(2));
  Slide& s = d.presentation.slides[1];
  const Transform home = s.shapes[0].transform;
  s.shapes[0].transform.x += 777;
  s.shapes.erase(s.shapes.begin() + 1);
  const auto next = d.presentation.next_id;
  ASSERT_TRUE(expect_applies(d, R"({"type":"resetSlide","slides":[4,4]})"));
  const Slide& after = d.presentation.slides[1];
  ASSERT_EQ(after.shapes.size(), 2u);
  EXPECT_EQ(after.shapes[1].transform, home);
  EXPECT_EQ(after.shapes[0].id.value, next);
  expect_refused(d, R"({"type":"resetSlide","slides":[4,8]})", PriskError{PriskError::UnknownSlide{NodeId{8}}});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
