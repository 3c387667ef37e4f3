/*
 * Covers a media clip's JSON form, its bookmark check and the list of media it refers to. Writing
 * leaves out most members that hold their default, and reading fills them in again, so a clip
 * survives the round trip with a shorter text. Reading is strict about types and ranges, whereas
 * bookmark names are judged separately by validate(), which returns the first problem found.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/clip/media_clip.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::media::MediaId;
using model_prisk::clip::Bookmark;
using model_prisk::clip::MediaClip;
using model_prisk::clip::MediaKind;
using model_prisk::clip::MediaStart;
using prisk_test::expect_reads;
using prisk_test::rewritten;

// Sets the two members that a read cannot do without; everything else stays at its default.
MediaClip clip(MediaKind kind, std::uint32_t media) {
  MediaClip c;
  c.kind = kind;
  c.media = MediaId{media};
  return c;
}

MediaClip with_bookmarks(std::vector<Bookmark> bookmarks) {
  MediaClip c = clip(MediaKind::Video, 1);
  c.bookmarks = std::move(bookmarks);
  return c;
}

// The start mode is written even at its default. Volume is left out at 100000, not at zero, so a
// silent clip must write its 0 or it would come back at full volume.
TEST(MediaClip, WritesOnlyWhatDiffersFromTheDefault) {
  MediaClip silent = clip(MediaKind::Video, 2);
  silent.volume = 0;
  MediaClip full = clip(MediaKind::Video, 4294967295u);
  // Id 0 is a real poster and has to be written; absence is expressed by the empty optional.
  full.poster = MediaId{0};
  full.start = MediaStart::InClickSequence;
  full.loop = full.hide_when_not_playing = full.muted = full.play_across_slides = full.rewind = true;
  full.volume = 50000;
  full.trim_start_ms = 1;
  full.trim_end_ms = 2;
  full.fade_in_ms = 3;
  full.fade_out_ms = 4294967295u;
  // Listed with the later time first, to show that bookmarks keep their given order and are not
  // sorted by time.
  full.bookmarks = {{"b", 10}, {"a", 5}};

  const std::vector<std::pair<MediaClip, std::string>> cases = {
      {clip(MediaKind::Audio, 1), R"({"kind":"audio","media":1,"start":"onClick"})"},
      {silent, R"({"kind":"video","media":2,"start":"onClick","volume":0})"},
      {full, R"({"kind":"video","media":4294967295,"poster":0,"start":"inClickSequence","loop":true,)"
             R"("hideWhenNotPlaying":true,"volume":50000,"muted":true,"playAcrossSlides":true,"rewind":true,)"
             R"("trimStartMs":1,"trimEndMs":2,"fadeInMs":3,"fadeOutMs":4294967295,)"
             R"("bookmarks":[{"name":"b","timeMs":10},{"name":"a","timeMs":5}]})"},
  };
  for (const auto& [c, text] : cases) {
    EXPECT_EQ(json::to_text(c), text);
    EXPECT_EQ(json::from_text<MediaClip>(text).value(), c) << text;
  }
  // Reading and writing again settles the form: keys take their fixed order, the default start
  // appears, and an explicit default volume or null poster disappears.
  EXPECT_EQ(rewritten<MediaClip>(R"({"media":7,"kind":"video"})"), R"({"kind":"video","media":7,"start":"onClick"})");
  EXPECT_EQ(rewritten<MediaClip>(R"({"kind":"video","media":7,"volume":100000,"poster":null})"),
            R"({"kind":"video","media":7,"start":"onClick"})");
}

// The array form follows the written key order and may stop after the media id. There are 15
// members, so the array of 16 fails. Null is accepted for the poster but not for start, loop,
// media or bookmarks, and ids and times must be whole numbers within 32 bits, so 1.0 is refused.
TEST(MediaClip, Reads) {
  MediaClip automatic = clip(MediaKind::Audio, 3);
  automatic.start = MediaStart::Automatically;
  automatic.loop = true;
  expect_reads<MediaClip>({
      {R"({"kind":"audio","media":1,"start":"onClick"})", clip(MediaKind::Audio, 1)},
      {R"({"media":7,"kind":"video","other":{"a":[]}})", clip(MediaKind::Video, 7)},
      {R"(["audio",3])", clip(MediaKind::Audio, 3)},
      {R"(["audio",3,null,"automatically",true])", automatic},
      {R"({"kind":"audio","media":3,"start":{"automatically":null},"loop":true})", automatic},
      {R"({"kind":"video","media":1,"bookmarks":[["a",0]]})", with_bookmarks({{"a", 0}})},
      // Failures.
      {R"({"kind":"video"})", std::nullopt},
      {R"({})", std::nullopt},
      {R"(["audio"])", std::nullopt},
      {R"(["audio",1,null,"onClick",false,false,100000,false,false,false,0,0,0,0,[],null])", std::nullopt},
      {R"({"kind":"Video","media":1})", std::nullopt},
      {R"({"kind":"video","media":1,"start":"OnClick"})", std::nullopt},
      {R"({"kind":"video","media":1,"bookmarks":null})", std::nullopt},
      {R"({"kind":"video","media":1,"start":null})", std::nullopt},
      {R"({"kind":"video","media":1,"loop":null})", std::nullopt},
      {R"({"kind":"video","media":null})", std::nullopt},
      {R"({"kind":"video","media":-1})", std::nullopt},
      {R"({"kind":"video","media":1.0})", std::nullopt},
      {R"({"kind":"video","media":4294967296})", std::nullopt},
      {R"({"kind":"video","media":1,"volume":4294967296})", std::nullopt},
      {R"({"kind":"video","media":1,"trimStartMs":-5})", std::nullopt},
      {R"({"kind":"video","media":1,"fadeInMs":0.5})", std::nullopt},
      {R"({"kind":"video","media":1,"media":1})", std::nullopt},
      {R"({"kind":"video","media":1,"bookmarks":[{"name":"a"}]})", std::nullopt},
      {R"({"kind":"video","media":1,"bookmarks":[["a"]]})", std::nullopt},
      {R"({"kind":"video","media":1,"bookmarks":[["a",1,2]]})", std::nullopt},
      {R"({"kind":"video","media":1,"bookmarks":[{"name":"a","timeMs":4294967296}]})", std::nullopt},
  });
  // An empty object lacks both required fields; the kind is the one reported.
  const std::vector<std::pair<std::string, std::string>> messages = {
      {R"({"kind":"video"})", "missing field `media`"},
      {R"({})", "missing field `kind`"},
      {R"({"kind":"video","media":1,"bookmarks":[{"timeMs":1}]})", "missing field `name`"},
      {R"({"kind":"video","kind":"audio","media":1})", "duplicate field `kind`"},
      {R"({"kind":"Video","media":1})", "unknown variant `Video`, expected `video` or `audio`"},
  };
  for (const auto& [text, message] : messages) {
    auto r = json::from_text<MediaClip>(text);
    // Ends the test before error() is called on a result that holds a clip.
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error().message(), message) << text;
  }
}

// Bookmarks are checked in list order, so the earlier problem wins: in A, empty, A the nameless
// entry comes before the repeat, while in A, A, empty the repeat comes first. Names are compared
// exactly, with case and spaces counting, and a lone space is a name. Times may repeat or run
// backwards.
TEST(MediaClip, ValidatesBookmarkNames) {
  const std::vector<std::pair<std::vector<Bookmark>, std::optional<std::string>>> cases = {
      {{}, std::nullopt},
      {{{"A", 0}, {"", 1}, {"A", 2}}, "bookmark without a name"},
      {{{"A", 0}, {"A", 1}, {"", 2}}, R"(bookmark "A" is used twice)"},
      {{{"A", 0}, {"a", 0}, {"A ", 0}, {" ", 0}}, std::nullopt},
      {{{"late", 900}, {"early", 100}, {"same", 100}}, std::nullopt},
      {{{"say \"hi\"\n", 0}, {"say \"hi\"\n", 1}}, R"(bookmark "say \"hi\"\n" is used twice)"},
      {{{"x", 0}, {"y", 0}, {"x", 0}, {"y", 0}}, R"(bookmark "x" is used twice)"},
  };
  for (const auto& [bookmarks, message] : cases) {
    MediaClip c = with_bookmarks(bookmarks);
    EXPECT_EQ(c.validate(), message) << json::to_text(c);
  }
}

// Ids are not merged: a clip whose poster is its own media lists that id twice, so a caller
// counting references sees both.
TEST(MediaClip, MediaIdsListTheMediaThenThePoster) {
  MediaClip c = clip(MediaKind::Video, 5);
  EXPECT_EQ(c.media_ids(), std::vector<MediaId>{MediaId{5}});
  c.poster = MediaId{9};
  EXPECT_EQ(c.media_ids(), (std::vector<MediaId>{MediaId{5}, MediaId{9}}));
  c.poster = MediaId{5};
  EXPECT_EQ(c.media_ids(), (std::vector<MediaId>{MediaId{5}, MediaId{5}}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
