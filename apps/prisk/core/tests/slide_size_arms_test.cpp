// The slide size: how slides, master and layouts follow a new size under each scale, what undo
// gives back, and what stays as it was.
#include <gtest/gtest.h>

#include <vector>

#include "base/exact.hpp"
#include "command_check.hpp"
#include "engine_fixtures.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using prisk_core::command::Kind;

// The new 16:9 presentation with a full-slide rectangle 50, a group 60 holding shape 61 and a 2 × 2
// table 70 on its one slide, and an extra design 1 that is an edited copy of the primary one.
PriskDocument sized() {
  Presentation p = with_slides(1);
  p.slides[0].shapes = {rectangle(50, 0, 0, 12192000, 6858000), group(60, {rectangle(61, 100, 200, 300, 400)})};
  p.slides[0].shapes[1].transform = Transform{1000000, 1000000, 2000000, 2000000};
  Shape table = rectangle(70, 0, 0, 4000000, 2000000);
  table.kind = model_prisk::table::Table::create(2, 2, 4000000, 2000000);
  p.slides[0].shapes.push_back(std::move(table));
  model_prisk::design::Design extra{1, p.master, p.layouts, p.theme};
  extra.master.placeholders[0].transform.x += 1;
  p.designs.push_back(std::move(extra));
  p.next_id = 100;
  return document_of(std::move(p));
}

std::int64_t across(std::int64_t v) { return base::round_half_away(static_cast<double>(v) * 0.75); }

Transform frame(const PriskDocument& d, std::uint64_t id) {
  return d.presentation.slides[0].find_shape(NodeId{id})->transform;
}

std::string set_size(std::int64_t width, const char* scale) {
  return R"({"type":"setSlideSize","size":{"width":)" + std::to_string(width) + R"(,"height":6858000},"scale":")" +
         scale + R"("})";
}

std::string sized_to(std::int64_t width, std::int64_t height) {
  return R"({"type":"setSlideSize","size":{"width":)" + std::to_string(width) + R"(,"height":)" +
         std::to_string(height) + "}}";
}

TEST(SlideSizeCommandTest, ContentFollowsEachScale) {
  const struct {
    const char* scale;
    Transform full, group, member, table;
  } cases[] = {
      // 0.75 about the centre: as wide as the new slide, centred vertically.
      {"fit",
       {0, 857250, 9144000, 5143500},
       {750000, 1607250, 1500000, 1500000},
       {75, 150, 225, 300},
       {0, 857250, 3000000, 1500000}},
      // 1.0: everything keeps its size and the content stays centred.
      {"maximize",
       {-1524000, 0, 12192000, 6858000},
       {-524000, 1000000, 2000000, 2000000},
       {100, 200, 300, 400},
       {-1524000, 0, 4000000, 2000000}},
      {"none",
       {0, 0, 12192000, 6858000},
       {1000000, 1000000, 2000000, 2000000},
       {100, 200, 300, 400},
       {0, 0, 4000000, 2000000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    auto d = sized();
    const auto extra = d.presentation.designs;
    const auto theme = d.presentation.theme;
    auto checked = expect_applies(d, set_size(9144000, c.scale));
    ASSERT_TRUE(checked);
    EXPECT_EQ(d.presentation.slide_size.width, 9144000);
    EXPECT_EQ(frame(d, 50), c.full);
    EXPECT_EQ(frame(d, 60), c.group);
    EXPECT_EQ(frame(d, 61), c.member);
    // The table's grid fills its new frame.
    EXPECT_EQ(frame(d, 70), c.table);
    const auto& grid = std::get<model_prisk::table::Table>(d.presentation.slides[0].find_shape(NodeId{70})->kind);
    EXPECT_EQ(grid.width(), c.table.w);
    EXPECT_EQ(grid.height(), c.table.h);
    EXPECT_EQ(d.presentation.designs, extra);
    EXPECT_EQ(d.presentation.theme, theme);
    EXPECT_TRUE(checked->patch.slide_size && checked->patch.master && checked->patch.layouts);
    const bool scaled = std::string_view(c.scale) != "none";
    EXPECT_EQ(checked->patch.slides.size(), scaled ? 1u : 0u);
    // Undo puts the size and design back before the slides.
    if (scaled) {
      const auto& steps = std::get<prisk_core::command::Compound>(checked->inverse).commands;
      ASSERT_EQ(steps.size(), 2u);
      EXPECT_EQ(steps[0].kind(), Kind::RestoreSlideSize);
      EXPECT_EQ(steps[1].kind(), Kind::RestoreSlideContent);
    } else {
      EXPECT_EQ(checked->inverse.kind(), Kind::RestoreSlideSize);
    }
  }
}

TEST(SlideSizeCommandTest, TheDesignFollowsTheNewSize) {
  const auto fresh = Presentation::empty(9144000, 6858000);
  // Never edited: made afresh for the new size.
  auto d = sized();
  ASSERT_TRUE(expect_applies(d, set_size(9144000, "none")));
  EXPECT_EQ(d.presentation.master, fresh.master);
  EXPECT_EQ(d.presentation.layouts, fresh.layouts);

  // Edited: stretched across, as tall as before.
  d = sized();
  auto& master = d.presentation.master;
  master.shapes = {rectangle(70, 1000, 2000, 4000, 8000)};
  const Transform title = master.placeholders[0].transform;
  const Transform layout_title = d.presentation.layouts[0].placeholders[0].transform;
  ASSERT_TRUE(expect_applies(d, set_size(9144000, "none")));
  EXPECT_EQ(master.placeholders[0].transform, (Transform{across(title.x), title.y, across(title.w), title.h}));
  EXPECT_EQ(d.presentation.layouts[0].placeholders[0].transform,
            (Transform{across(layout_title.x), layout_title.y, across(layout_title.w), layout_title.h}));
  EXPECT_EQ(master.shapes[0].transform, (Transform{750, 2000, 3000, 8000}));

  // Scaled with the content, about the centre.
  d = sized();
  d.presentation.master.shapes = {rectangle(70, 0, 0, 12192000, 6858000)};
  ASSERT_TRUE(expect_applies(d, set_size(9144000, "fit")));
  EXPECT_EQ(d.presentation.master.shapes[0].transform, (Transform{0, 857250, 9144000, 5143500}));
}

TEST(SlideSizeCommandTest, TheSameSizeAgainTouchesNoSlide) {
  auto d = sized();
  const auto slides = d.presentation.slides;
  auto checked = expect_applies(d, set_size(12192000, "fit"));
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->inverse.kind(), Kind::RestoreSlideSize);
  EXPECT_TRUE(checked->patch.slides.empty());
  EXPECT_TRUE(checked->patch.slide_size && checked->patch.master);
  EXPECT_EQ(d.presentation.slides, slides);
}

TEST(SlideSizeCommandTest, SizesBelowOneAreRefused) {
  for (const char* command : {R"({"type":"setSlideSize","size":{"width":0,"height":6858000},"scale":"fit"})",
                              R"({"type":"setSlideSize","size":{"width":9144000,"height":-1}})"}) {
    SCOPED_TRACE(command);
    auto d = sized();
    expect_refused(d, command, invalid_command("slide size must be positive"));
  }
  // Sizes a PPTX file cannot hold: a unit outside either end, and 2^62.
  for (const auto& [width, height] : {std::pair<std::int64_t, std::int64_t>{914399, 6858000},
                                      {9144000, 51206401},
                                      {std::int64_t{1} << 62, std::int64_t{1} << 62}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    auto d = sized();
    expect_refused(d, sized_to(width, height),
                   invalid_command("slide size out of range (914400 to 51206400 EMU a side)"));
  }
  auto d = sized();
  EXPECT_TRUE(expect_applies(d, sized_to(914400, 51206400)));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
