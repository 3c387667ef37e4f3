#pragma once
// The vocabulary between a timing node's preset attributes ("presetClass", "presetID",
// "presetSubtype") and the model's kind, effect and direction: constant tables, one row per effect.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model_prisk/anim/animation_kind.hpp"
#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/effect.hpp"

namespace fmt_pptx::anim {

using model_prisk::anim::AnimationKind;
using model_prisk::anim::Direction;
using model_prisk::anim::Effect;

// "entr", "emph", "exit", "path", "mediacall".
std::string_view preset_class(AnimationKind kind);
std::optional<AnimationKind> kind_of_class(std::string_view preset_class);

// The directions an effect accepts, in the order a subtype is matched against them.
std::span<const Direction> effect_directions(Effect effect);
std::optional<Direction> default_direction(Effect effect);
// The duration assumed when no behaviour of the effect gives one (0: always read as 0).
std::uint32_t default_duration(Effect effect);
// Whether the effect's direction is coded in the subtype.
bool direction_in_subtype(Effect effect);

std::uint32_t preset_id(Effect effect, std::optional<Direction> direction);
std::uint32_t preset_subtype(Effect effect, std::optional<Direction> direction, std::optional<std::int32_t> amount);

struct PresetEffect {
  AnimationKind kind{};
  Effect effect{};
  std::optional<Direction> direction;  // given by the id itself (float, directional path presets)
  bool operator==(const PresetEffect&) const = default;
};

// The effect of an id within a class; none for an unsupported id. Every id of the path class is
// supported (unknown ones are custom paths).
std::optional<PresetEffect> effect_of_preset(AnimationKind kind, std::uint32_t id);

// The first of the effect's directions whose subtype code is `subtype`.
std::optional<Direction> direction_of_subtype(Effect effect, std::uint32_t subtype);

}  // namespace fmt_pptx::anim
