// The picture commands: new pictures at their natural box or in a placeholder, new images, crops
// with their frames, natural sizes and resets, and the media undo takes out again.
#include <gtest/gtest.h>

#include <functional>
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

using base::base64_encode;
using core_model::media::MediaId;
using model_prisk::layout::PlaceholderKind;
using model_prisk::picture::Crop;
using model_prisk::shape::PictureShape;

// The lookup is dereferenced unchecked, so `id` must exist in the document. The reference points
// into the presentation; fetch it again after a command that may rebuild the slide's shapes.
const Shape& shape_of(const PriskDocument& d, std::uint64_t id) {
  return *d.presentation.find_shape(NodeId{id})->shape;
}
const PictureShape& picture_of(const PriskDocument& d, std::uint64_t id) {
  // `std::get` throws if the shape isn't a picture, which fails the test at once.
  return std::get<PictureShape>(shape_of(d, id).kind);
}

Shape picture(std::uint64_t id, std::uint32_t media, Transform frame, Crop crop = {}) {
  // Built as a rectangle first to obtain a complete shape with the wanted frame, after which the
  // kind is swapped for a picture.
  Shape s = rectangle(id, frame.x, frame.y, frame.w, frame.h);
  PictureShape p{MediaId{media}, {}};
  p.props.crop = crop;
  s.kind = p;
  return s;
}

Shape placeholder(std::uint64_t id, PlaceholderKind kind, std::string_view text = "") {
  Shape s = rectangle(id, 500000, 600000, 4000000, 2000000);
  s.placeholder = kind;
  // The index is unusual on purpose of comparison: the picture that later replaces a placeholder
  // must carry this same 13.
  s.placeholder_idx = 13;
  // Even with the default text the body holds one paragraph. A placeholder with a single blank
  // paragraph therefore has to count as empty, as 24 does below.
  std::get<model_prisk::shape::AutoShape>(s.kind).text =
      model_prisk::text::TextBody{{}, {model_prisk::text::TextParagraph::plain(text)}};
  return s;
}

// Slide 1: picture 20 (a 100 × 50 GIF, media 1) at 1000000, 1000000, 2000000 × 1000000; picture 21
// cropped a quarter on the left and right at 1500000, 1000000, 1000000 × 1000000; rectangle 22;
// picture 23 whose media 9 is not stored; then placeholders: 24 empty content, 25 content with
// text, 26 empty title, group 27 holding an empty content placeholder 28. Slide 4 is a second slide.
PriskDocument with_pictures() {
  Presentation p = with_slides(2);
  (void)p.media.insert("image/gif", gif(100, 50));
  auto& shapes = p.slides[0].shapes;
  shapes.push_back(picture(20, 1, {1000000, 1000000, 2000000, 1000000}));
  // With a quarter cut on both sides, half the image is visible. The whole image would be 1000000
  // / 0.5 = 2000000 wide and start at 1500000 - 0.25 × 2000000 = 1000000, which is the frame of
  // picture 20.
  shapes.push_back(picture(21, 1, {1500000, 1000000, 1000000, 1000000}, {.left = 0.25, .right = 0.25}));
  shapes.push_back(rectangle(22, 0, 0));
  // The dangling media number makes any command that needs the image's natural size fail, while
  // the shape itself is still a picture.
  shapes.push_back(picture(23, 9, {0, 0, 10, 10}));
  shapes.push_back(placeholder(24, PlaceholderKind::Body));
  shapes.push_back(placeholder(25, PlaceholderKind::Body, "words"));
  shapes.push_back(placeholder(26, PlaceholderKind::Title));
  shapes.push_back(group(27, {placeholder(28, PlaceholderKind::Body)}));
  // Ids up to 28 are taken by hand above, so the counter is moved past them. New shapes get 40,
  // the number the tests look for in ids and names.
  p.next_id = 40;
  return document_of(std::move(p));
}

// The content type says PNG whatever the bytes are. `more` is spliced in behind the bytes and has
// to bring its own leading comma. The -1 is the sender's provisional id, which the document
// replaces.
std::string insert_picture(const std::vector<std::uint8_t>& bytes, std::string_view more = "") {
  return R"({"type":"insertPicture","slide":1,"contentType":"image/png","newId":-1,"bytesBase64":")" +
         base64_encode(bytes) + "\"" + std::string(more) + "}";
}

std::vector<std::uint8_t> first_bytes(std::vector<std::uint8_t> bytes, std::size_t n) {
  // `n` should not exceed the size, since `resize` would then pad with zeros instead of cutting.
  bytes.resize(n);
  return bytes;
}

TEST(InsertPictureTest, NaturalBoxOfTheBytes) {
  // Half the slide in both directions, centred: (12192000 - 6096000) / 2 = 3048000 and (6858000 -
  // 3429000) / 2 = 1714500. It is the fallback when no pixel size can be read from the bytes.
  const Transform half{3048000, 1714500, 6096000, 3429000};
  // One pixel counts as 9525 units, so 100 × 50 becomes 952500 × 476250, placed at (12192000 -
  // 952500) / 2 = 5619750. By the same measure 1920 × 1080 would exceed the slide and is scaled
  // down to it. The GIF is sent as image/png and still measured, so the size comes from the bytes
  // and not from the declared type.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    Transform box;
  } cases[] = {
      {"fills the slide", png(1920, 1080), {0, 0, 12192000, 6858000}},
      {"small, centred unscaled", gif(100, 50), {5619750, 3190875, 952500, 476250}},
      {"png cut off", first_bytes(png(1920, 1080), 20), half},
      {"jpeg without a frame", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xD9}, half},
      {"text", {'n', 'o', 't', 'e', 's'}, half},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = with_pictures();
    auto checked = expect_applies(d, insert_picture(c.bytes));
    ASSERT_TRUE(checked);
    // Without a placeholder the new picture goes on top, at the end of the shape list.
    const Shape& shape = d.presentation.slides[0].shapes.back();
    EXPECT_EQ(shape.transform, c.box);
    EXPECT_EQ(shape.name, "Picture 40");
    EXPECT_TRUE(shape.lock_aspect);
    EXPECT_TRUE(std::get<PictureShape>(shape.kind).props.is_default());
    // The answer pairs the provisional -1 with the real id, so that the sender can find its shape
    // again.
    EXPECT_EQ(checked->patch.id_map, (std::vector<std::pair<std::int64_t, NodeId>>{{-1, NodeId{40}}}));
  }
}

// The image fills the placeholder, cut equally where it overflows, and takes its place.
TEST(InsertPictureTest, IntoAnEmptyPlaceholder) {
  auto d = with_pictures();
  auto checked = expect_applies(d, insert_picture(png(500, 500), R"(,"placeholder":24)"));
  ASSERT_TRUE(checked);
  // Two title-slide placeholders, then 20 to 23 and the placeholder at 6.
  const Shape& shape = d.presentation.slides[0].shapes[6];
  // The placeholder isn't converted in place: a shape with a new id stands at its position, and id
  // 24 no longer exists.
  EXPECT_EQ(shape.id, NodeId{40});
  EXPECT_EQ(shape.name, "Picture Placeholder 40");
  EXPECT_EQ(shape.transform, (Transform{500000, 600000, 4000000, 2000000}));
  // A content placeholder turns into a picture placeholder but keeps its index.
  EXPECT_EQ(shape.placeholder, PlaceholderKind::Picture);
  EXPECT_EQ(shape.placeholder_idx, 13U);
  // To cover 4000000 × 2000000, the square image is scaled to 4000000 × 4000000. Half its height
  // overflows, so 0.25 is cut from the top and 0.25 from the bottom.
  EXPECT_EQ(std::get<PictureShape>(shape.kind).props.crop, (Crop{.left = 0, .top = 0.25, .right = 0, .bottom = 0.25}));
  EXPECT_FALSE(d.presentation.find_shape(NodeId{24}).has_value());
}

TEST(InsertPictureTest, NewBytesLeaveWithTheUndoAndComeBackUnderTheirId) {
  auto d = with_pictures();
  // The fixture already stores a GIF as media 1, so these unseen bytes become media 2.
  auto first = expect_applies(d, insert_picture(png(10, 10)));
  ASSERT_TRUE(first);
  const auto* steps = std::get_if<prisk_core::command::Compound>(&first->inverse);
  // Undo takes two steps when the bytes were new: one for the slide, then the removal of the
  // media. In that order no shape still uses the item when it goes.
  ASSERT_TRUE(steps && steps->commands.size() == 2);
  EXPECT_EQ(steps->commands[1], PriskCommand(prisk_core::command::RemoveMedia{MediaId{2}}));
  EXPECT_EQ(picture_of(d, 40).media, MediaId{2});

  auto second = expect_applies(d, insert_picture(png(10, 10)));
  ASSERT_TRUE(second);
  // The same bytes are stored once. This undo must not remove media 2, because the first picture
  // still shows it, so restoring the slide is the whole inverse.
  EXPECT_TRUE(std::holds_alternative<prisk_core::command::RestoreSlideContent>(second->inverse));
  EXPECT_EQ(d.presentation.media.size(), 2U);
}

TEST(InsertPictureTest, Refusals) {
  auto d = with_pictures();
  // A usable placeholder is empty, of a picture or content kind, and directly on the slide. 25 has
  // text, 26 is a title and 22 is no placeholder. 28 would qualify but sits inside a group, so it
  // gets the same answer as the nonexistent 5.
  const struct {
    std::string command;
    PriskError error;
  } cases[] = {
      {R"({"type":"insertPicture","slide":9,"contentType":"image/png","bytesBase64":"","newId":-1})",
       PriskError{PriskError::UnknownSlide{NodeId{9}}}},
      {insert_picture(png(1, 1), R"(,"placeholder":25)"),
       invalid_command("shape 25 is not an empty picture or content placeholder")},
      {insert_picture(png(1, 1), R"(,"placeholder":26)"),
       invalid_command("shape 26 is not an empty picture or content placeholder")},
      {insert_picture(png(1, 1), R"(,"placeholder":22)"),
       invalid_command("shape 22 is not an empty picture or content placeholder")},
      {insert_picture(png(1, 1), R"(,"placeholder":28)"), invalid_command("shape 28 is not on slide 1")},
      {insert_picture(png(1, 1), R"(,"placeholder":5)"), invalid_command("shape 5 is not on slide 1")},
      {R"({"type":"insertPicture","slide":1,"contentType":"","bytesBase64":"","newId":-1})",
       invalid_command("missing content type")},
      {insert_picture(png(1, 1), R"(,"transform":{"x":0,"y":0,"w":-1,"h":1})"),
       invalid_command("shape size must not be negative")},
      {R"({"type":"insertPicture","slide":1,"contentType":"image/png","bytesBase64":"AAAAA","newId":-1})",
       PriskError{PriskError::BadRequest{"invalid base64: base64 length 5 is not a multiple of 4"}}},
      {R"({"type":"insertPicture","slide":1,"contentType":"image/png","bytesBase64":"AAAA","newId":20})",
       invalid_command("id 20 is already in use")},
  };
  // One document serves the whole table, so a command that wrongly went through would also disturb
  // the cases after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    expect_refused(d, c.command, c.error);
  }
}

TEST(PictureEditsTest, FramesAndProps) {
  using Check = std::function<void(const PriskDocument&)>;
  // The returned check captures by copy, because `id` and `expected` are gone by the time it runs.
  const auto frame_is = [](std::uint64_t id, Transform expected) {
    return [=](const PriskDocument& d) { EXPECT_EQ(shape_of(d, id).transform, expected); };
  };
  const std::string square = base64_encode(png(1000, 1000));
  // Cropping moves the frame with the visible part, leaving the image itself where it was. Cutting
  // 0.25 from both sides of a frame 2000000 wide takes 500000 off each, so x goes from 1000000 to
  // 1500000 and the width to 1000000. A transform sent along with the crop overrides this.
  const struct {
    std::string command;
    Check check;
  } cases[] = {
      // The crop stays, and so does the old item.
      {R"({"type":"replacePicture","shape":21,"contentType":"image/png","bytesBase64":")" + square + "\"}",
       [](const PriskDocument& d) {
         EXPECT_EQ(picture_of(d, 21).props.crop, (Crop{.left = 0.25, .right = 0.25}));
         EXPECT_EQ(picture_of(d, 21).media, MediaId{2});
         // The old image has to stay stored, since picture 20 uses it as well.
         EXPECT_NE(d.presentation.media.get(MediaId{1}), nullptr);
       }},
      {R"({"type":"cropPicture","shape":20,"crop":{"left":0.25,"right":0.25}})",
       frame_is(20, {1500000, 1000000, 1000000, 1000000})},
      {R"({"type":"cropPicture","shape":20,"crop":{"left":0.5,"right":0.4}})",
       [](const PriskDocument& d) { EXPECT_EQ(picture_of(d, 20).props.crop.right, 0.4); }},
      {R"({"type":"cropPicture","shape":20,"crop":{"top":0.1},"transform":{"x":1,"y":2,"w":3,"h":4}})",
       frame_is(20, {1, 2, 3, 4})},
      {R"({"type":"resetPicture","shapes":[21]})",
       [](const PriskDocument& d) {
         // Resetting the crop grows the frame back around the image, from 1500000 and 1000000 wide
         // to 1000000 and 2000000 wide. The size cases that follow differ in x for this reason:
         // `resetPicture` with `size` starts from the uncropped left edge, `resetPictureSize` from
         // the current one.
         EXPECT_EQ(shape_of(d, 21).transform, (Transform{1000000, 1000000, 2000000, 1000000}));
         EXPECT_TRUE(picture_of(d, 21).props.is_default());
       }},
      {R"({"type":"resetPicture","shapes":[21],"size":true})", frame_is(21, {1000000, 1000000, 952500, 476250})},
      {R"({"type":"resetPictureSize","shapes":[20,21]})", frame_is(21, {1500000, 1000000, 952500, 476250})},
      {R"({"type":"setPictureProps","shapes":[20,21],"patch":{"brightness":2,"transparency":-1}})",
       [](const PriskDocument& d) {
         // Values beyond the range are brought to its ends, not refused. Looking at one property
         // on each picture also shows that the patch reached both shapes.
         EXPECT_EQ(picture_of(d, 21).props.brightness, 1);
         EXPECT_EQ(picture_of(d, 20).props.transparency, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // A fresh document for each case, because the expected frames are worked out from the
    // fixture's own.
    auto d = with_pictures();
    auto checked = expect_applies(d, c.command);
    ASSERT_TRUE(checked);
    c.check(d);
  }
}

TEST(PictureEditsTest, ReplacedImageFitsTheOldFrame) {
  auto d = with_pictures();
  d.presentation.find_shape_mut(NodeId{20})->transform = {1000000, 1000000, 4000000, 3000000};
  ASSERT_TRUE(expect_applies(d, R"({"type":"replacePicture","shape":20,"contentType":"image/png","bytesBase64":")" +
                                    base64_encode(png(1000, 1000)) + "\"}"));
  // The new image is fitted inside the old frame and centred. The largest square in 4000000 ×
  // 3000000 has side 3000000, and the spare 1000000 of width is split, moving x from 1000000 to
  // 1500000.
  EXPECT_EQ(shape_of(d, 20).transform, (Transform{1500000, 1000000, 3000000, 3000000}));
}

TEST(PictureEditsTest, EmptyListsChangeNothing) {
  for (const char* command :
       {R"({"type":"resetPictureSize","shapes":[]})", R"({"type":"setPictureProps","shapes":[],"patch":{}})",
        R"({"type":"resetPicture","shapes":[]})"}) {
    SCOPED_TRACE(command);
    auto d = with_pictures();
    auto checked = expect_applies(d, command);
    ASSERT_TRUE(checked);
    // An empty list is accepted, not refused, and the undo it produces has no slide content to put
    // back.
    EXPECT_EQ(checked->inverse, PriskCommand(prisk_core::command::RestoreSlideContent{}));
  }
}

TEST(PictureEditsTest, Refusals) {
  auto d = with_pictures();
  // One bad shape refuses the whole command, even when it comes last behind valid pictures. An id
  // that doesn't exist and a shape of the wrong kind give different errors. Crops must leave
  // something: 0.5 and 0.5 add up to 1 and are refused, while 0.5 and 0.4 passed above.
  const struct {
    const char* command;
    PriskError error;
  } cases[] = {
      {R"({"type":"setPictureProps","shapes":[20,21,22],"patch":{"contrast":0.5}})",
       invalid_command("shape 22 is not a picture")},
      {R"({"type":"resetPictureSize","shapes":[20,99]})", PriskError{PriskError::UnknownShape{NodeId{99}}}},
      {R"({"type":"resetPictureSize","shapes":[20,23]})", PriskError{PriskError::UnknownMedia{9}}},
      {R"({"type":"resetPicture","shapes":[23],"size":true})", PriskError{PriskError::UnknownMedia{9}}},
      {R"({"type":"cropPicture","shape":20,"crop":{"left":0.5,"right":0.5}})",
       invalid_command("the crop leaves nothing visible")},
      {R"({"type":"cropPicture","shape":22,"crop":{}})", invalid_command("shape 22 is not a picture")},
      {R"({"type":"replacePicture","shape":22,"contentType":"image/png","bytesBase64":""})",
       invalid_command("shape 22 is not a picture")},
      {R"({"type":"replacePicture","shape":20,"contentType":"","bytesBase64":""})",
       invalid_command("missing content type")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    expect_refused(d, c.command, c.error);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
