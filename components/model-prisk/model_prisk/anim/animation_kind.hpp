#pragma once
// AnimationKind: the class of an animation effect.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::anim {

enum class AnimationKind : std::uint8_t {
  Entrance,  // the shape comes onto the slide
  Emphasis,  // the visible shape is emphasised
  Exit,      // the shape leaves the slide
  Path,      // the shape moves along a motion path
  Media,     // a command to a media clip: play, pause or stop
};

}  // namespace model_prisk::anim

template <>
struct json::Enum<model_prisk::anim::AnimationKind> {
  using K = model_prisk::anim::AnimationKind;
  static constexpr std::string_view name = "AnimationKind";
  static constexpr std::array<std::pair<K, std::string_view>, 5> names{{
      {K::Entrance, "entrance"},
      {K::Emphasis, "emphasis"},
      {K::Exit, "exit"},
      {K::Path, "path"},
      {K::Media, "media"},
  }};
};
JSON_CODEC(model_prisk::anim::AnimationKind);
