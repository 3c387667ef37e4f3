// The media store commands that undo builds, and the audio and video clip commands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/base64.hpp"
#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using app_common::host::Run;
using core_model::media::MediaId;

Shape picture(std::uint64_t id, std::uint32_t media) {
  Shape s = rectangle(id, 0, 0);
  s.kind = model_prisk::shape::PictureShape{MediaId{media}, {}};
  return s;
}

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// One slide and two stored items: 1 "image/png" "one", 2 "image/gif" "two".
Presentation with_media() {
  Presentation p = with_slides(1);
  (void)p.media.insert("image/png", bytes_of("one"));
  (void)p.media.insert("image/gif", bytes_of("two"));
  return p;
}

TEST(MediaStoreCommandsTest, RemoveAndRestoreUndoEachOther) {
  auto d = document_of(with_media());
  auto checked = expect_applies(d, R"({"type":"removeMedia","id":2})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(d.presentation.media.get(MediaId{2}), nullptr);
  EXPECT_EQ(checked->inverse, PriskCommand(prisk_core::command::RestoreMedia{MediaId{2}, "image/gif",
                                                                             base::base64_encode(bytes_of("two"))}));
  EXPECT_TRUE(checked->patch.slides.empty());

  // Onto a free id the inverse takes it out again; the store hands out ids above it from then on.
  auto restored = expect_applies(d, R"({"type":"restoreMedia","id":7,"contentType":"video/mp4","bytesBase64":"AAEC"})");
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->inverse, PriskCommand(prisk_core::command::RemoveMedia{MediaId{7}}));
  EXPECT_EQ(d.presentation.media.insert("image/png", bytes_of("new")), MediaId{8});
}

// Restoring onto an id that holds an item replaces it; undo must bring that item back, not leave
// the id empty.
TEST(MediaStoreCommandsTest, RestoreOverAHeldItemGivesItBackOnUndo) {
  auto d = document_of(with_media());
  auto checked = expect_applies(d, R"({"type":"restoreMedia","id":1,"contentType":"video/mp4","bytesBase64":"AAEC"})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(d.presentation.media.get(MediaId{1})->content_type, "video/mp4");
  EXPECT_EQ(checked->inverse, PriskCommand(prisk_core::command::RestoreMedia{MediaId{1}, "image/png",
                                                                             base::base64_encode(bytes_of("one"))}));
}

TEST(MediaStoreCommandsTest, Refusals) {
  auto d = document_of(with_media());
  expect_refused(d, R"({"type":"removeMedia","id":9})", PriskError{PriskError::UnknownMedia{9}});
  expect_refused(d, R"({"type":"restoreMedia","id":3,"contentType":"image/png","bytesBase64":"AAE"})",
                 PriskError{PriskError::BadRequest{"invalid base64: base64 length 3 is not a multiple of 4"}});
}

// A removal sent on its own is refused while anything still shows or plays the item, wherever it is.
TEST(MediaStoreCommandsTest, RemovalRefusedWhileTheItemIsInUse) {
  using Setup = std::function<void(Presentation&)>;
  const auto clip = [](std::uint32_t media, std::optional<std::uint32_t> poster) {
    model_prisk::clip::MediaClip c;
    c.media = MediaId{media};
    if (poster) c.poster = MediaId{*poster};
    Shape s = rectangle(90, 0, 0);
    s.kind = c;
    return s;
  };
  const auto picture_fill = [] { return model_prisk::theme::Background{model_prisk::theme::PictureFill{MediaId{1}}}; };
  const struct {
    const char* where;
    Setup setup;
  } cases[] = {
      {"picture on a slide", [](Presentation& p) { p.slides[0].shapes.push_back(picture(90, 1)); }},
      {"picture in a group", [](Presentation& p) { p.slides[0].shapes.push_back(group(90, {picture(91, 1)})); }},
      {"clip's media", [&](Presentation& p) { p.slides[0].shapes.push_back(clip(1, std::nullopt)); }},
      {"clip's poster", [&](Presentation& p) { p.slides[0].shapes.push_back(clip(5, 1)); }},
      {"chart workbook",
       [](Presentation& p) {
         auto chart = model_prisk::chart::ChartShape::sample(core_model::chart::ChartKind::Pie{});
         chart.workbook = MediaId{1};
         Shape s = Shape::chart(std::move(chart), Transform{0, 0, 10, 10});
         s.id = NodeId{90};
         p.slides[0].shapes.push_back(std::move(s));
       }},
      {"chart theme",
       [](Presentation& p) {
         auto chart = model_prisk::chart::ChartShape::sample(core_model::chart::ChartKind::Pie{});
         chart.theme_override = MediaId{1};
         Shape s = Shape::chart(std::move(chart), Transform{0, 0, 10, 10});
         s.id = NodeId{90};
         p.slides[0].shapes.push_back(std::move(s));
       }},
      {"slide background", [&](Presentation& p) { p.slides[0].background = picture_fill(); }},
      {"transition sound",
       [](Presentation& p) {
         p.slides[0].transition.emplace();
         p.slides[0].transition->sound = model_prisk::anim::PlaySound{MediaId{1}};
       }},
      {"master shape", [](Presentation& p) { p.master.shapes.push_back(picture(90, 1)); }},
      {"master background", [&](Presentation& p) { p.master.background = picture_fill(); }},
      {"layout background", [&](Presentation& p) { p.layouts[3].background = picture_fill(); }},
      {"extra design's layout shape",
       [](Presentation& p) {
         model_prisk::design::Design design{.id = 1, .master = p.master, .layouts = p.layouts, .theme = p.theme};
         design.layouts[0].shapes.push_back(picture(90, 1));
         p.designs.push_back(std::move(design));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Presentation p = with_media();
    c.setup(p);
    auto d = document_of(p);
    expect_refused(d, R"({"type":"removeMedia","id":1})", invalid_command("media 1 is still in use"));
    // The item named nowhere goes.
    EXPECT_TRUE(d.apply(command_of(R"({"type":"removeMedia","id":2})"), Run::Command).has_value());
    // Replayed, the removal is one of the document's own inverses and runs unchecked.
    EXPECT_TRUE(d.apply(command_of(R"({"type":"removeMedia","id":1})"), Run::Undo).has_value());
  }
}

// A picture and its bytes removed in one compound: the removal is checked (nothing shows the item
// once the shape is gone), and undo and redo run the steps in the order that never leaves the
// picture pointing at bytes the store lacks: undo puts the bytes back before the shape, redo takes
// the shape away before the bytes. The command check walks both one step at a time; the same steps
// in the other order fail that walk.
TEST(MediaStoreCommandsTest, RemovedTogetherWithTheShapeThatShowsIt) {
  Presentation p = with_media();
  p.slides[0].shapes.push_back(picture(90, 1));
  p.slides[0].shapes.push_back(group(91, {picture(92, 2)}));
  p.next_id = 93;
  const auto before = p;
  auto d = document_of(p);
  auto checked = expect_applies(
      d, R"({"type":"compound","commands":[{"type":"deleteShapes","ids":[90,91]},{"type":"removeMedia","id":1},)"
         R"({"type":"removeMedia","id":2}]})");
  ASSERT_TRUE(checked);
  EXPECT_EQ(d.presentation.media.size(), 0U);
  const auto& undo = std::get<prisk_core::command::Compound>(checked->inverse).commands;
  ASSERT_EQ(undo.size(), 3U);
  EXPECT_EQ(undo[0].kind(), prisk_core::command::Kind::RestoreMedia);
  EXPECT_EQ(undo[1].kind(), prisk_core::command::Kind::RestoreMedia);
  EXPECT_EQ(undo[2].kind(), prisk_core::command::Kind::RestoreSlideContent);

  prisk_core::command::Compound wrong_order{{undo[2], undo[0], undo[1]}};
  EXPECT_FALSE(replays_soundly(d, PriskCommand(wrong_order), {}));

  // Sent the other way round, the removal meets the picture and the whole compound is refused.
  auto fresh = document_of(before);
  expect_refused(fresh,
                 R"({"type":"compound","commands":[{"type":"removeMedia","id":1},{"type":"deleteShapes","ids":[90]}]})",
                 invalid_command("media 1 is still in use"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
