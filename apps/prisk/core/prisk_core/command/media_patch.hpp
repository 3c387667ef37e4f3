#pragma once
// MediaPatch: what "setMediaProps" changes on clips. Every member may be left out; null is the
// same as absent.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/clip/bookmark.hpp"
#include "model_prisk/clip/media_clip.hpp"
#include "model_prisk/clip/media_start.hpp"

namespace prisk_core::command {

struct MediaPatch {
  std::optional<model_prisk::clip::MediaStart> start;
  std::optional<bool> loop;
  std::optional<bool> hide_when_not_playing;
  std::optional<std::uint32_t> volume;  // thousandths of a percent
  std::optional<bool> muted;
  std::optional<bool> play_across_slides;
  std::optional<bool> rewind;
  std::optional<std::uint32_t> trim_start_ms;
  std::optional<std::uint32_t> trim_end_ms;
  std::optional<std::uint32_t> fade_in_ms;
  std::optional<std::uint32_t> fade_out_ms;
  std::optional<std::vector<model_prisk::clip::Bookmark>> bookmarks;

  // Sets what the patch gives: a volume above full (100000) becomes full, and the bookmarks replace
  // the clip's, in order of their times (equal times keep their order). Names are the clip's
  // validation's to check.
  void apply_to(model_prisk::clip::MediaClip& clip) const;

  bool operator==(const MediaPatch&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::MediaPatch> {
  using T = prisk_core::command::MediaPatch;
  static constexpr std::string_view name = "MediaPatch";
  static constexpr auto members = json::Members{json::optional("start", &T::start),
                                                json::optional("loop", &T::loop),
                                                json::optional("hideWhenNotPlaying", &T::hide_when_not_playing),
                                                json::optional("volume", &T::volume),
                                                json::optional("muted", &T::muted),
                                                json::optional("playAcrossSlides", &T::play_across_slides),
                                                json::optional("rewind", &T::rewind),
                                                json::optional("trimStartMs", &T::trim_start_ms),
                                                json::optional("trimEndMs", &T::trim_end_ms),
                                                json::optional("fadeInMs", &T::fade_in_ms),
                                                json::optional("fadeOutMs", &T::fade_out_ms),
                                                json::optional("bookmarks", &T::bookmarks)};
};
JSON_READ_CODEC(prisk_core::command::MediaPatch);
