// The audio and video clip commands: new clips with their default boxes, playback settings and
// posters, and the media their undo takes out of the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base64.hpp"
#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "image_bytes.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using app_common::host::Run;
using core_model::media::MediaId;
using model_prisk::clip::MediaClip;

// The id must belong to a shape in the document, as the lookup is not checked; a shape of another
// kind makes std::get throw. The reference points into the document, so fetch it again after a
// command.
const MediaClip& clip_of(const PriskDocument& d, std::uint64_t id) {
  return std::get<MediaClip>(d.presentation.find_shape(NodeId{id})->shape->kind);
}

// The slide is fixed to 1, and both strings go into the JSON unescaped, so they must not contain
// quotes or backslashes. A newId of -1 leaves the choice of id to the document.
std::string insert_media(std::string_view type, std::string_view base64 = "AAEC", std::int64_t new_id = -1) {
  return R"({"type":"insertMedia","slide":1,"contentType":")" + std::string(type) + R"(","bytesBase64":")" +
         std::string(base64) + R"(","newId":)" + std::to_string(new_id) + "}";
}

TEST(InsertMediaTest, DefaultBoxesAndTheNewClip) {
  // Boxes are centred on the slide. Audio gets a square of 457200: x is (12192000 - 457200) / 2 =
  // 5867400. Video takes half the slide's width and a 16:9 height, whatever the slide's own shape:
  // on the 9144000 wide slide that is 4572000 by 2571750, with y at (6858000 - 2571750) / 2 =
  // 2143125.
  const struct {
    const char* type;
    std::int64_t sw, sh;
    Transform box;
    model_prisk::clip::MediaKind kind;
  } cases[] = {
      {"audio/mpeg", 12192000, 6858000, {5867400, 3200400, 457200, 457200}, model_prisk::clip::MediaKind::Audio},
      {"audio/x-wav", 12192000, 6858000, {5867400, 3200400, 457200, 457200}, model_prisk::clip::MediaKind::Audio},
      // Half a 16:9 slide is 16:9 already.
      {"video/mp4", 12192000, 6858000, {3048000, 1714500, 6096000, 3429000}, model_prisk::clip::MediaKind::Video},
      {"video/mp4", 9144000, 6858000, {2286000, 2143125, 4572000, 2571750}, model_prisk::clip::MediaKind::Video},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " on " + std::to_string(c.sw));
    Presentation p = with_slides(1);
    p.slide_size = {c.sw, c.sh};
    auto d = document_of(std::move(p));
    auto checked = expect_applies(d, insert_media(c.type));
    ASSERT_TRUE(checked);
    // The new clip is added at the end of the slide's shapes.
    const Shape& shape = d.presentation.slides[0].shapes.back();
    EXPECT_EQ(shape.transform, c.box);
    EXPECT_TRUE(shape.lock_aspect);
    // The name ends in the id the document chose, so the expected text is built from the shape and
    // not written out.
    EXPECT_EQ(shape.name, std::string(c.kind == model_prisk::clip::MediaKind::Audio ? "Audio " : "Video ") +
                              std::to_string(shape.id.value));
    // Only kind and media are set; comparing the whole clip then proves that the insertion leaves
    // the other settings at their defaults.
    MediaClip expected;
    expected.kind = c.kind;
    expected.media = MediaId{1};
    EXPECT_EQ(std::get<MediaClip>(shape.kind), expected);
    EXPECT_EQ(d.presentation.media.get(MediaId{1})->content_type, c.type);
  }
}

TEST(InsertMediaTest, Refusals) {
  auto d = document_of(with_slides(1));
  // The content type is matched by case, so "Video/mp4" is refused. The row with id 2 also carries
  // bad base64, and the next row sends the same bytes without the id clash to show the error that
  // was hidden.
  const struct {
    std::string command;
    PriskError error;
  } cases[] = {
      {R"({"type":"insertMedia","slide":9,"contentType":"video/mp4","bytesBase64":"AAEC","newId":-1})",
       PriskError{PriskError::UnknownSlide{NodeId{9}}}},
      {insert_media("image/png"), invalid_command("image/png is no audio or video type")},
      {insert_media("Video/mp4"), invalid_command("Video/mp4 is no audio or video type")},
      {R"({"type":"insertMedia","slide":1,"contentType":"video/mp4","bytesBase64":"AAEC","newId":-1,
           "transform":{"x":0,"y":0,"w":5,"h":-5}})",
       invalid_command("shape size must not be negative")},
      // The id is checked before the bytes.
      {insert_media("video/mp4", "A", 2), invalid_command("id 2 is already in use")},
      {insert_media("video/mp4", "A"),
       PriskError{PriskError::BadRequest{"invalid base64: base64 length 1 is not a multiple of 4"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    expect_refused(d, c.command, c.error);
  }
}

// Undo takes out only bytes the insertion itself stored.
TEST(InsertMediaTest, SameBytesStoredOnceAndRemovedByTheFirstUndo) {
  auto d = document_of(with_slides(1));
  auto first = d.apply(command_of(insert_media("video/mp4")), Run::Command);
  auto second = d.apply(command_of(insert_media("video/mp4")), Run::Command);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(d.presentation.media.size(), 1U);
  // The second insertion found its bytes already stored, so its inverse restores the slide and has
  // no step that removes media.
  ASSERT_TRUE(std::holds_alternative<prisk_core::command::RestoreSlideContent>(*second->inverse));
  // The inverses run newest first. The item must outlive this one, because the first clip still
  // plays it; the first insertion's inverse then takes it out.
  ASSERT_TRUE(d.apply(*second->inverse, Run::Undo));
  EXPECT_EQ(d.presentation.media.size(), 1U);
  ASSERT_TRUE(d.apply(*first->inverse, Run::Undo));
  EXPECT_TRUE(d.presentation.media.empty());
}

// Two clips, 4 and 5, and a rectangle 6.
PriskDocument with_clips() {
  Presentation p = with_slides(1);
  (void)p.media.insert("video/mp4", std::vector<std::uint8_t>{1, 2, 3});
  for (std::uint64_t id : {4, 5}) {
    MediaClip clip;
    // The store was empty before the insertion above, so its item has id 1.
    clip.media = MediaId{1};
    Shape s = rectangle(id, 0, 0);
    s.kind = clip;
    p.slides[0].shapes.push_back(std::move(s));
  }
  p.slides[0].shapes.push_back(rectangle(6, 0, 0));
  // The shapes were put in directly with ids 4 to 6, so the counter has to be moved past them by
  // hand, or a new shape could get an id that is taken.
  p.next_id = 7;
  return document_of(std::move(p));
}

TEST(SetMediaPropsTest, VolumeCappedAndBookmarksInTimeOrder) {
  auto d = with_clips();
  // A volume above 100000 is capped, not refused, and the bookmarks are sent as 5000, 1000, 3000
  // to show that they are sorted by time: a, b, c. One patch is applied to both shapes.
  ASSERT_TRUE(expect_applies(d, R"({"type":"setMediaProps","shapes":[4,5],"patch":{"volume":150000,"loop":true,
      "bookmarks":[{"name":"c","timeMs":5000},{"name":"a","timeMs":1000},{"name":"b","timeMs":3000}]}})"));
  for (std::uint64_t id : {4, 5}) {
    const auto& clip = clip_of(d, id);
    EXPECT_EQ(clip.volume, 100000U);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.bookmarks.size(), 3U);
    EXPECT_EQ(clip.bookmarks[0].name, "a");
    EXPECT_EQ(clip.bookmarks[2].name, "c");
  }
}

TEST(ClipCommandsTest, Refusals) {
  auto d = with_clips();
  // One wrong shape in the list refuses the whole command, even with an empty patch. A poster
  // needs type and bytes together; giving neither is a removal, so shape 6 fails only for being no
  // clip. The "@@@@" row has a valid length and so gets past the length check to the check of its
  // characters.
  const struct {
    const char* command;
    PriskError error;
  } cases[] = {
      {R"({"type":"setMediaProps","shapes":[4,5],"patch":{"volume":1,
           "bookmarks":[{"name":"a","timeMs":1},{"name":"a","timeMs":2}]}})",
       invalid_command(R"(bookmark "a" is used twice)")},
      {R"({"type":"setMediaProps","shapes":[4,6],"patch":{}})", invalid_command("shape 6 is no audio or video")},
      {R"({"type":"setMediaProps","shapes":[4,9],"patch":{}})", PriskError{PriskError::UnknownShape{NodeId{9}}}},
      {R"({"type":"setMediaPoster","shape":4,"bytesBase64":"AAEC"})",
       invalid_command("a poster frame needs an image type and its bytes")},
      {R"({"type":"setMediaPoster","shape":4,"contentType":"image/png"})",
       invalid_command("a poster frame needs an image type and its bytes")},
      {R"({"type":"setMediaPoster","shape":4,"contentType":"video/mp4","bytesBase64":"AAEC"})",
       invalid_command("a poster frame needs an image type and its bytes")},
      {R"({"type":"setMediaPoster","shape":6})", invalid_command("shape 6 is no audio or video")},
      {R"({"type":"setMediaPoster","shape":4,"contentType":"image/png","bytesBase64":"@@@@"})",
       PriskError{PriskError::BadRequest{"invalid base64: invalid base64 character at offset 0"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    expect_refused(d, c.command, c.error);
  }
}

TEST(SetMediaPosterTest, SetThenRemoved) {
  auto d = with_clips();
  const std::string poster = base::base64_encode(png(16, 9));
  auto set = expect_applies(
      d, R"({"type":"setMediaPoster","shape":4,"contentType":"image/png","bytesBase64":")" + poster + "\"}");
  ASSERT_TRUE(set);
  // The video holds id 1, so the poster's bytes become item 2.
  EXPECT_EQ(clip_of(d, 4).poster, MediaId{2});
  // New bytes: undo puts the slide back and then takes them out.
  const auto* steps = std::get_if<prisk_core::command::Compound>(&set->inverse);
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->commands.size(), 2U);
  // The removal has to come last: before the slide is restored, the clip still names item 2 as its
  // poster.
  EXPECT_EQ(steps->commands[1], PriskCommand(prisk_core::command::RemoveMedia{MediaId{2}}));

  // The same poster again stores nothing; removing it keeps the bytes for undo.
  auto again = expect_applies(
      d, R"({"type":"setMediaPoster","shape":5,"contentType":"image/png","bytesBase64":")" + poster + "\"}");
  ASSERT_TRUE(again);
  // With nothing newly stored there is no RemoveMedia to add, so the inverse is the slide's
  // content alone.
  EXPECT_TRUE(std::holds_alternative<prisk_core::command::RestoreSlideContent>(again->inverse));
  ASSERT_TRUE(expect_applies(d, R"({"type":"setMediaPoster","shape":4})"));
  EXPECT_EQ(clip_of(d, 4).poster, std::nullopt);
  // Shape 5 still shows this poster too, so dropping the bytes here would break that clip as well
  // as the undo.
  EXPECT_NE(d.presentation.media.get(MediaId{2}), nullptr);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
