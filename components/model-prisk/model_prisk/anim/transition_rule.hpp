#pragma once
// The transition table: for each transition kind the directions it accepts and its options, the
// first of which is the kind's default. Validation and the default option read these columns.
#include <span>

#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/direction_set.hpp"
#include "model_prisk/anim/transition_kind.hpp"
#include "model_prisk/anim/transition_option.hpp"

namespace model_prisk::anim {

struct TransitionRule {
  TransitionKind kind{};
  DirectionSet directions;
  std::span<const TransitionOption> options;  // the first is the default; empty: takes none

  constexpr bool accepts(Direction d) const { return directions.contains(d); }
  constexpr bool accepts(TransitionOption o) const {
    for (TransitionOption x : options)
      if (x == o) return true;
    return false;
  }
};

// The row of a kind.
const TransitionRule& transition_rule(TransitionKind kind);

}  // namespace model_prisk::anim
