/*
 * Judges a transition by the table row of its kind: one function refuses what the row does not
 * list, the other picks the option to play.
 */
#include "model_prisk/anim/transition.hpp"

#include "model_prisk/anim/message_name.hpp"
#include "model_prisk/anim/transition_rule.hpp"

namespace model_prisk::anim {

Refusal Transition::validate() const {
  const TransitionRule& rule = transition_rule(kind);
  if (direction && !rule.accepts(*direction))
    return "direction " + message_name(*direction) + " does not apply to transition " + message_name(kind);
  if (option && !rule.accepts(*option))
    return "option " + message_name(*option) + " does not apply to transition " + message_name(kind);
  return std::nullopt;
}

std::optional<TransitionOption> Transition::effective_option() const {
  if (option) return option;
  // With no option set, the row's first one is used: glitter gives diamonds, push gives none.
  const TransitionRule& rule = transition_rule(kind);
  if (rule.options.empty()) return std::nullopt;
  return rule.options.front();
}

}  // namespace model_prisk::anim

JSON_CODEC_DEFINE(model_prisk::anim::Transition)
