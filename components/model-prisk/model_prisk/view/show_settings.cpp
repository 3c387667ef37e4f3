/*
 * Checks show settings and reports only the first broken rule, the range before the pen colour.
 */
#include "model_prisk/view/show_settings.hpp"

#include "base/quoted.hpp"
#include "model_prisk/view/is_rrggbb.hpp"

namespace model_prisk::view {

Refusal ShowSettings::validate() const {
  // Slides count from 1: 0–5 and 5–3 are refused, 4–4 passes.
  if (range && (range->start == 0 || range->start > range->end))
    return "slide range " + std::to_string(range->start) + "\u2013" + std::to_string(range->end) + " is invalid";
  if (pen_color && !is_rrggbb(*pen_color)) return "pen colour " + base::quoted(*pen_color) + " is not RRGGBB";
  return std::nullopt;
}

}  // namespace model_prisk::view

JSON_CODEC_DEFINE(model_prisk::view::ShowSettings)
