#pragma once
// MediaClip: the payload of an audio or video shape: which stored media it plays, the picture shown
// while it is not playing, when it starts and how it plays, the lengths cut away at its start and
// end, its fades, and its bookmarks. The clip names media by id; the presentation's store holds
// the items.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/media_id.hpp"
#include "json/json.hpp"
#include "model_prisk/clip/bookmark.hpp"
#include "model_prisk/clip/media_kind.hpp"
#include "model_prisk/clip/media_start.hpp"
#include "model_prisk/refusal.hpp"

namespace model_prisk::clip {

struct MediaClip {
  using MediaId = core_model::media::MediaId;

  MediaKind kind;
  MediaId media;
  std::optional<MediaId> poster;
  MediaStart start = MediaStart::OnClick;
  bool loop = false;
  bool hide_when_not_playing = false;
  // Thousandths of a percent, 100000 being full volume; not limited here.
  std::uint32_t volume = 100000;
  bool muted = false;
  bool play_across_slides = false;
  bool rewind = false;
  std::uint32_t trim_start_ms = 0;
  std::uint32_t trim_end_ms = 0;
  std::uint32_t fade_in_ms = 0;
  std::uint32_t fade_out_ms = 0;
  // In the order given; times may repeat and need not ascend.
  std::vector<Bookmark> bookmarks;

  // The first broken rule of the bookmarks, in list order: "bookmark without a name", or
  // "bookmark "A" is used twice" for a name (compared byte by byte) that an earlier bookmark has.
  // Nothing when the clip is sound; the other members pass whatever their values.
  Refusal validate() const;

  // The ids the clip refers to: its media, then its poster when it has one.
  std::vector<MediaId> media_ids() const;

  bool operator==(const MediaClip&) const = default;
};

}  // namespace model_prisk::clip

template <>
struct json::Record<model_prisk::clip::MediaClip> {
  using T = model_prisk::clip::MediaClip;
  static constexpr std::string_view name = "MediaClip";
  static constexpr auto members =
      json::Members{json::required("kind", &T::kind),
                    json::required("media", &T::media),
                    json::optional("poster", &T::poster),
                    json::defaulted("start", &T::start),
                    json::defaulted("loop", &T::loop, json::omit_if_false),
                    json::defaulted("hideWhenNotPlaying", &T::hide_when_not_playing, json::omit_if_false),
                    json::defaulted("volume", &T::volume, json::omit_if_default),
                    json::defaulted("muted", &T::muted, json::omit_if_false),
                    json::defaulted("playAcrossSlides", &T::play_across_slides, json::omit_if_false),
                    json::defaulted("rewind", &T::rewind, json::omit_if_false),
                    json::defaulted("trimStartMs", &T::trim_start_ms, json::omit_if_zero),
                    json::defaulted("trimEndMs", &T::trim_end_ms, json::omit_if_zero),
                    json::defaulted("fadeInMs", &T::fade_in_ms, json::omit_if_zero),
                    json::defaulted("fadeOutMs", &T::fade_out_ms, json::omit_if_zero),
                    json::defaulted("bookmarks", &T::bookmarks, json::omit_if_empty)};
};
JSON_CODEC(model_prisk::clip::MediaClip);
