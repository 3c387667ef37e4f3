#include "prisk_core/command/media_patch.hpp"

#include <algorithm>

namespace prisk_core::command {

namespace {
constexpr std::uint32_t full_volume = 100000;
}  // namespace

void MediaPatch::apply_to(model_prisk::clip::MediaClip& clip) const {
  if (start) clip.start = *start;
  if (loop) clip.loop = *loop;
  if (hide_when_not_playing) clip.hide_when_not_playing = *hide_when_not_playing;
  if (volume) clip.volume = std::min(*volume, full_volume);
  if (muted) clip.muted = *muted;
  if (play_across_slides) clip.play_across_slides = *play_across_slides;
  if (rewind) clip.rewind = *rewind;
  if (trim_start_ms) clip.trim_start_ms = *trim_start_ms;
  if (trim_end_ms) clip.trim_end_ms = *trim_end_ms;
  if (fade_in_ms) clip.fade_in_ms = *fade_in_ms;
  if (fade_out_ms) clip.fade_out_ms = *fade_out_ms;
  if (bookmarks) {
    clip.bookmarks = *bookmarks;
    std::stable_sort(clip.bookmarks.begin(), clip.bookmarks.end(),
                     [](const auto& a, const auto& b) { return a.time_ms < b.time_ms; });
  }
}

}  // namespace prisk_core::command

JSON_READ_CODEC_DEFINE(prisk_core::command::MediaPatch)
