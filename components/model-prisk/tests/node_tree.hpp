#pragma once
// Small shape trees for tests of lookups by node id: plain shapes, groups, pictures and clips
// with just the ids (and media ids, bookmark names) that the lookups look at.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core_model/media_id.hpp"
#include "model_prisk/anim/animation.hpp"
#include "model_prisk/anim/start_on.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"

namespace prisk_test {

using model_prisk::NodeId;
using model_prisk::shape::Shape;

inline Shape node(std::uint64_t id) {
  Shape s;
  s.id = NodeId{id};
  return s;
}

inline Shape group(std::uint64_t id, std::vector<Shape> children) {
  Shape s = node(id);
  s.kind = model_prisk::shape::GroupShape{std::move(children)};
  return s;
}

inline Shape picture(std::uint64_t id, std::uint32_t media) {
  Shape s = node(id);
  s.kind = model_prisk::shape::PictureShape{core_model::media::MediaId{media}, {}};
  return s;
}

// A video clip of `media`, with a poster picture when given, and bookmarks of those names.
inline Shape clip(std::uint64_t id, std::uint32_t media, std::optional<std::uint32_t> poster = std::nullopt,
                  std::vector<std::string> bookmarks = {}) {
  model_prisk::clip::MediaClip c;
  c.kind = model_prisk::clip::MediaKind::Video;
  c.media = core_model::media::MediaId{media};
  if (poster) c.poster = core_model::media::MediaId{*poster};
  for (auto& name : bookmarks) c.bookmarks.push_back({std::move(name), 0});
  Shape s = node(id);
  s.kind = std::move(c);
  return s;
}

// An animation of shape `target`, in the main sequence unless a trigger is given.
inline model_prisk::anim::Animation animation(std::uint64_t id, std::uint64_t target,
                                              std::optional<model_prisk::anim::StartOn> start_on = std::nullopt) {
  model_prisk::anim::Animation a;
  a.id = NodeId{id};
  a.shape = NodeId{target};
  a.start_on = std::move(start_on);
  return a;
}

inline model_prisk::anim::StartOn click_on(std::uint64_t shape) { return model_prisk::anim::StartOn{NodeId{shape}}; }

inline model_prisk::anim::StartOn bookmark_of(std::uint64_t shape, std::string name) {
  return model_prisk::anim::StartOn{model_prisk::anim::BookmarkTrigger{NodeId{shape}, std::move(name)}};
}

}  // namespace prisk_test
