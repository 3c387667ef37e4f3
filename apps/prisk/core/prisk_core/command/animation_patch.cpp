/*
 * Merges a patch into an animation in two kinds of step: plain members are overwritten when given,
 * and members that depend on the effect are also checked against the effect's rule.
 */
#include "prisk_core/command/animation_patch.hpp"

#include "model_prisk/anim/effect_rule.hpp"

namespace prisk_core::command {

void AnimationPatch::apply_to(model_prisk::anim::Animation& animation) const {
  using model_prisk::anim::Effect;
  if (kind) animation.kind = *kind;
  if (effect) animation.effect = *effect;
  if (trigger) animation.trigger = *trigger;
  if (duration_ms) animation.duration_ms = *duration_ms;
  if (delay_ms) animation.delay_ms = *delay_ms;

  // Looked up after the effect is assigned, so the rule is that of the new effect when the patch
  // changes it.
  const auto& rule = model_prisk::anim::effect_rule(animation.effect);
  if (!direction.is_absent()) direction.apply_to(animation.direction);
  else if (animation.direction && !rule.accepts(*animation.direction)) animation.direction.reset();
  // These rule checks run even for a patch that only sets durationMs, unlike the path check, which
  // needs an effect in the patch.
  if (!amount.is_absent()) amount.apply_to(animation.amount);
  else if (rule.amounts.empty()) animation.amount.reset();
  if (!color.is_absent()) color.apply_to(animation.color);
  else if (!rule.takes_colour()) animation.color.reset();
  // Only a custom path is the effect's own; every other path effect draws its built-in one.
  if (!path.is_absent()) path.apply_to(animation.path);
  else if (effect && *effect != Effect::PathCustom) animation.path.reset();

  if (auto_reverse) animation.auto_reverse = *auto_reverse;
  repeat.apply_to(animation.repeat);
  if (rewind) animation.rewind = *rewind;
  build.apply_to(animation.build);
  iterate.apply_to(animation.iterate);
  start_on.apply_to(animation.start_on);
}

}  // namespace prisk_core::command

JSON_READ_CODEC_DEFINE(prisk_core::command::AnimationPatch)
