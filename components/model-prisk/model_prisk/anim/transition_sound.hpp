#pragma once
// TransitionSound: what a transition does with sound: stop the sound that is playing, or play a
// media item of the presentation's store, once or repeating. Whether the media id is in the store
// is the document engine's check.
#include <array>
#include <string_view>
#include <tuple>
#include <variant>

#include "core_model/media_id.hpp"
#include "json/json.hpp"

namespace model_prisk::anim {

struct StopPreviousSound {
  bool operator==(const StopPreviousSound&) const = default;
};

struct PlaySound {
  core_model::media::MediaId media;
  bool loop = false;  // the sound repeats
  bool operator==(const PlaySound&) const = default;
};

struct TransitionSound : std::variant<StopPreviousSound, PlaySound> {
  using variant::variant;
};

}  // namespace model_prisk::anim

template <>
struct json::Record<model_prisk::anim::PlaySound> {
  using T = model_prisk::anim::PlaySound;
  static constexpr std::string_view name = "variant TransitionSound::Play";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("media", &T::media), json::defaulted("loop", &T::loop, json::omit_if_false)};
};
JSON_CODEC(model_prisk::anim::PlaySound);

template <>
struct json::Choice<model_prisk::anim::TransitionSound> {
  static constexpr std::string_view name = "TransitionSound";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"stopPrevious", "play"};
};
JSON_CODEC(model_prisk::anim::TransitionSound);
