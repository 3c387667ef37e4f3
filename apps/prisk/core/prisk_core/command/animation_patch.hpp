#pragma once
// AnimationPatch: what "updateAnimation" changes on one animation effect. Null removes the
// direction, amount, colour, path, repetition, text build, iteration and start trigger; for the
// other members null is the same as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/anim/animation.hpp"
#include "model_prisk/anim/animation_kind.hpp"
#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/effect.hpp"
#include "model_prisk/anim/iterate.hpp"
#include "model_prisk/anim/repeat.hpp"
#include "model_prisk/anim/start_on.hpp"
#include "model_prisk/anim/text_build.hpp"
#include "model_prisk/anim/trigger.hpp"
#include "prisk_core/command/tristate.hpp"

namespace prisk_core::command {

struct AnimationPatch {
  std::optional<model_prisk::anim::AnimationKind> kind;
  std::optional<model_prisk::anim::Effect> effect;
  std::optional<model_prisk::anim::Trigger> trigger;
  std::optional<std::uint32_t> duration_ms;
  std::optional<std::uint32_t> delay_ms;
  Tristate<model_prisk::anim::Direction> direction;
  Tristate<std::int32_t> amount;
  Tristate<std::string> color;  // "RRGGBB"
  Tristate<std::string> path;   // motion-path syntax
  std::optional<bool> auto_reverse;
  Tristate<model_prisk::anim::Repeat> repeat;
  std::optional<bool> rewind;
  Tristate<model_prisk::anim::TextBuild> build;
  Tristate<model_prisk::anim::Iterate> iterate;
  Tristate<model_prisk::anim::StartOn> start_on;

  // Sets what the patch gives, then drops what the resulting effect cannot use: a direction it does
  // not accept, an amount or a colour it does not take (unless the patch sets them), and, when the
  // patch changes the effect to anything but a custom path, the motion path. Validation of the
  // result is the command's.
  void apply_to(model_prisk::anim::Animation& animation) const;

  bool operator==(const AnimationPatch&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::AnimationPatch> {
  using T = prisk_core::command::AnimationPatch;
  static constexpr std::string_view name = "AnimationPatch";
  static constexpr auto members =
      json::Members{json::optional("kind", &T::kind),        json::optional("effect", &T::effect),
                    json::optional("trigger", &T::trigger),  json::optional("durationMs", &T::duration_ms),
                    json::optional("delayMs", &T::delay_ms), json::defaulted("direction", &T::direction),
                    json::defaulted("amount", &T::amount),   json::defaulted("color", &T::color),
                    json::defaulted("path", &T::path),       json::optional("autoReverse", &T::auto_reverse),
                    json::defaulted("repeat", &T::repeat),   json::optional("rewind", &T::rewind),
                    json::defaulted("build", &T::build),     json::defaulted("iterate", &T::iterate),
                    json::defaulted("startOn", &T::start_on)};
};
JSON_READ_CODEC(prisk_core::command::AnimationPatch);
