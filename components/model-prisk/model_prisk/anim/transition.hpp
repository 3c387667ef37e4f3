#pragma once
// Transition: how a slide replaces the one before in a slide show and when the show moves on: a
// visual kind with an optional direction and option, the effect's length, whether a click
// advances, an optional automatic advance and an optional sound.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/transition_kind.hpp"
#include "model_prisk/anim/transition_option.hpp"
#include "model_prisk/anim/transition_sound.hpp"
#include "model_prisk/refusal.hpp"

namespace model_prisk::anim {

struct Transition {
  TransitionKind kind = TransitionKind::None;
  std::optional<Direction> direction;
  std::optional<TransitionOption> option;
  std::uint32_t duration_ms = 0;
  bool advance_on_click = true;
  std::optional<std::uint32_t> advance_after_ms;  // the show moves on by itself after this time
  std::optional<TransitionSound> sound;

  // None when the kind takes the direction and the option; otherwise the message of the first
  // that it does not take. Duration, advance and sound are not checked here.
  Refusal validate() const;

  // The option to play: the one set, whether or not the kind takes it, else the kind's default
  // option, else none.
  std::optional<TransitionOption> effective_option() const;

  bool operator==(const Transition&) const = default;
};

}  // namespace model_prisk::anim

template <>
struct json::Record<model_prisk::anim::Transition> {
  using T = model_prisk::anim::Transition;
  static constexpr std::string_view name = "Transition";
  static constexpr auto members = json::Members{
      json::required("kind", &T::kind),
      json::optional("direction", &T::direction),
      json::optional("option", &T::option),
      json::required("durationMs", &T::duration_ms),
      json::defaulted("advanceOnClick", &T::advance_on_click),
      json::optional("advanceAfterMs", &T::advance_after_ms),
      json::optional("sound", &T::sound),
  };
};
JSON_CODEC(model_prisk::anim::Transition);
