#pragma once
// The effect table: one row per effect saying for which animation kinds it is available and which
// directions, amounts, colour and motion path it takes. Validation and the partial update of an
// animation read these columns; nothing else decides what an effect takes.
#include <cstdint>
#include <span>

#include "model_prisk/anim/animation_kind.hpp"
#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/direction_set.hpp"
#include "model_prisk/anim/effect.hpp"

namespace model_prisk::anim {

// An inclusive range of amounts.
struct AmountRange {
  std::int32_t min = 0;
  std::int32_t max = 0;
};

struct EffectRule {
  enum class Colour : bool { No, Yes };
  enum class MotionPath : bool { No, Yes };

  Effect effect{};
  std::uint8_t kinds = 0;  // one bit per AnimationKind
  DirectionSet directions;
  std::span<const AmountRange> amounts;  // empty: the effect takes no amount
  Colour colour = Colour::No;
  MotionPath path = MotionPath::No;

  constexpr bool available_for(AnimationKind k) const { return (kinds >> static_cast<unsigned>(k)) & 1U; }
  constexpr bool accepts(Direction d) const { return directions.contains(d); }
  constexpr bool accepts_amount(std::int32_t amount) const {
    for (const auto& r : amounts)
      if (amount >= r.min && amount <= r.max) return true;
    return false;
  }
  constexpr bool takes_colour() const { return colour == Colour::Yes; }
  constexpr bool takes_path() const { return path == MotionPath::Yes; }
};

// The row of an effect.
const EffectRule& effect_rule(Effect effect);

}  // namespace model_prisk::anim
