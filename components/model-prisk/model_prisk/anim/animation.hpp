#pragma once
// Animation: one effect played on one shape of a slide: what happens (kind and effect, with an
// optional direction, amount, colour or motion path), when it starts (trigger, start-on trigger,
// delay), how long it runs and repeats, and how it treats the shape's text. A slide keeps its
// animations in one ordered list; "withPrevious" and "afterPrevious" refer to the one before.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/anim/animation_kind.hpp"
#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/effect.hpp"
#include "model_prisk/anim/iterate.hpp"
#include "model_prisk/anim/repeat.hpp"
#include "model_prisk/anim/start_on.hpp"
#include "model_prisk/anim/text_build.hpp"
#include "model_prisk/anim/trigger.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/refusal.hpp"

namespace model_prisk::anim {

struct Animation {
  NodeId id;
  NodeId shape;  // the shape it plays on, on the same slide
  AnimationKind kind = AnimationKind::Entrance;
  Effect effect = Effect::Appear;
  Trigger trigger = Trigger::OnClick;
  std::uint32_t duration_ms = 0;
  std::uint32_t delay_ms = 0;
  std::optional<Direction> direction;
  // Spokes for wheel, signed degrees for spin, percent of the size for growShrink, percent for
  // transparency.
  std::optional<std::int32_t> amount;
  std::optional<std::string> color;  // "RRGGBB", either case, of a colour effect
  std::optional<std::string> path;   // an explicit motion path
  bool auto_reverse = false;
  std::optional<Repeat> repeat;
  bool rewind = false;  // the shape returns to its look before the effect when it ends
  std::optional<TextBuild> build;
  std::optional<Iterate> iterate;
  std::optional<StartOn> start_on;  // none: the slide's main click sequence

  // None when the animation is sound on its own; otherwise the message of the first rule broken.
  // Whether its shapes exist and ids are unique is the slide's check.
  Refusal validate() const;

  // The motion path the animation follows: its own path text, else the built-in path of its
  // effect and direction; none for effects without one.
  std::optional<std::string> effective_path() const;

  bool operator==(const Animation&) const = default;
};

}  // namespace model_prisk::anim

template <>
struct json::Record<model_prisk::anim::Animation> {
  using T = model_prisk::anim::Animation;
  static constexpr std::string_view name = "Animation";
  static constexpr auto members = json::Members{
      json::required("id", &T::id),
      json::required("shape", &T::shape),
      json::required("kind", &T::kind),
      json::required("effect", &T::effect),
      json::defaulted("trigger", &T::trigger),
      json::required("durationMs", &T::duration_ms),
      json::defaulted("delayMs", &T::delay_ms),
      json::optional("direction", &T::direction),
      json::optional("amount", &T::amount),
      json::optional("color", &T::color),
      json::optional("path", &T::path),
      json::defaulted("autoReverse", &T::auto_reverse, json::omit_if_false),
      json::optional("repeat", &T::repeat),
      json::defaulted("rewind", &T::rewind, json::omit_if_false),
      json::optional("build", &T::build),
      json::optional("iterate", &T::iterate),
      json::optional("startOn", &T::start_on),
  };
};
JSON_CODEC(model_prisk::anim::Animation);
