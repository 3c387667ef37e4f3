#pragma once
// MediaStart: when a clip starts playing: when it is clicked, by itself, or as a step of the
// slide's click sequence.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::clip {

enum class MediaStart : std::uint8_t { OnClick, Automatically, InClickSequence };

}  // namespace model_prisk::clip

template <>
struct json::Enum<model_prisk::clip::MediaStart> {
  using E = model_prisk::clip::MediaStart;
  static constexpr std::string_view name = "MediaStart";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::OnClick, "onClick"}, {E::Automatically, "automatically"}, {E::InClickSequence, "inClickSequence"}}};
};
JSON_CODEC(model_prisk::clip::MediaStart);
