#pragma once
// Reading a slide's p:timing into the flat animation list of the model, and the playback settings
// of its media shapes. Behaviours are not kept: each effect is known by its preset, and its
// duration, direction, amount, colour and path are derived from its behaviours. What cannot be kept
// is dropped with a warning; nothing fails.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/anim/animation.hpp"
#include "model_prisk/clip/media_start.hpp"
#include "model_prisk/node_id.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::anim {

using xml::El;

// The slide's shapes by the shape id of the file; dropped shapes are not in it.
using ShapeMap = std::map<std::uint32_t, model_prisk::NodeId>;

// Animations in document order, with id 0 (the caller gives ids).
std::vector<model_prisk::anim::Animation> read_timing(const El& timing, const ShapeMap& shapes,
                                                      warn::Warnings& warnings);

struct MediaTiming {
  std::optional<std::uint32_t> volume;  // 100000 full volume, not limited here
  bool mute = false;
  bool hide_when_stopped = false;
  bool loop = false;
  bool across_slides = false;
  bool rewind = false;
  std::optional<model_prisk::clip::MediaStart> start;  // automatically or inClickSequence
  // The length ("dur") of the play command of that start, in ms: the length of the clip that other
  // programs give it, so that an effect after it starts when it has played.
  std::optional<std::uint32_t> play_ms;
  bool operator==(const MediaTiming&) const = default;
};

// The playback settings by shape id.
std::map<std::uint32_t, MediaTiming> read_media_timing(const El& timing);

}  // namespace fmt_pptx::anim
