/*
 * Checks one animation against the table row of its effect and picks the motion path it follows.
 * validate() tests the kind first, then each optional setting that is present, and returns at the
 * first broken rule, so the order of the checks decides which message comes out. effective_path()
 * reads the path as it stands, without checking it.
 */
#include "model_prisk/anim/animation.hpp"

#include "base/quoted.hpp"
#include "model_prisk/anim/effect_rule.hpp"
#include "model_prisk/anim/message_name.hpp"
#include "model_prisk/motion/default_path.hpp"
#include "model_prisk/motion/parse_path.hpp"
#include "model_prisk/view/is_rrggbb.hpp"

namespace model_prisk::anim {

Refusal Animation::validate() const {
  const EffectRule& rule = effect_rule(effect);
  const std::string effect_name = message_name(effect);
  if (!rule.available_for(kind))
    return "effect " + effect_name + " is not available for " + message_name(kind) + " animations";
  // An unset option passes: a wheel without an amount is not refused here.
  if (direction && !rule.accepts(*direction))
    return "direction " + message_name(*direction) + " does not apply to effect " + effect_name;
  if (amount && !rule.accepts_amount(*amount))
    return "amount " + std::to_string(*amount) + " does not apply to effect " + effect_name;
  if (color) {
    // Asked before the format, so a malformed colour on an effect without colour is reported as
    // not taken.
    if (!rule.takes_colour()) return "effect " + effect_name + " takes no colour";
    if (!view::is_rrggbb(*color)) return "colour " + base::quoted(*color) + " is not RRGGBB";
  }
  if (path) {
    if (!rule.takes_path()) return "effect " + effect_name + " takes no motion path";
    if (auto parsed = motion::parse_path(*path); !parsed) return parsed.error();
  }
  if (repeat) {
    // get_if gives null for the two open-ended repeats, which therefore pass.
    if (const auto* count = std::get_if<std::uint32_t>(&*repeat); count && *count == 0)
      return "repeat count must be positive";
  }
  if (build) {
    if (build->level > 5) return "text build level " + std::to_string(build->level) + " is above 5";
    if (kind == AnimationKind::Media) return "media commands have no text build";
  }
  // In thousandths of a percent: 100000 is exactly 100 % and passes, 100001 is refused.
  if (iterate && iterate->delay > 100000)
    return "letter/word delay " + std::to_string(iterate->delay) + " is above 100 %";
  if (start_on) {
    if (const auto* bookmark = std::get_if<BookmarkTrigger>(&*start_on); bookmark && bookmark->name.empty())
      return "a bookmark trigger needs a bookmark name";
  }
  return std::nullopt;
}

std::optional<std::string> Animation::effective_path() const {
  if (path) return *path;
  // Without a direction, the presets that have several paths take the one for "down".
  return motion::default_path(effect, direction);
}

}  // namespace model_prisk::anim

JSON_CODEC_DEFINE(model_prisk::anim::Animation)
