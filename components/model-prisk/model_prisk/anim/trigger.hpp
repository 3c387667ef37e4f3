#pragma once
// Trigger: how an animation starts within its click sequence. "withPrevious" and "afterPrevious"
// refer to the animation before it in the slide's list.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::anim {

enum class Trigger : std::uint8_t {
  OnClick,        // on the next click
  WithPrevious,   // together with the animation before
  AfterPrevious,  // when the animation before ends
};

}  // namespace model_prisk::anim

template <>
struct json::Enum<model_prisk::anim::Trigger> {
  using T = model_prisk::anim::Trigger;
  static constexpr std::string_view name = "Trigger";
  static constexpr std::array<std::pair<T, std::string_view>, 3> names{{
      {T::OnClick, "onClick"},
      {T::WithPrevious, "withPrevious"},
      {T::AfterPrevious, "afterPrevious"},
  }};
};
JSON_CODEC(model_prisk::anim::Trigger);
