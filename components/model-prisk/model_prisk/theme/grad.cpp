/*
 * Expands a stop table into a Gradient that owns its stops; `focus` stays unset, and an empty
 * table gives no stops.
 */
#include "model_prisk/theme/grad.hpp"

namespace model_prisk::theme::mk {

StyleFill grad(std::span<const GradStop> stops) {
  Gradient g;
  g.stops.reserve(stops.size());
  for (const GradStop& s : stops) g.stops.push_back(GradientStop{s.pos, StyleColor::placeholder(s.mods)});
  g.angle_deg = 90;
  g.shape = GradientShape::Linear;
  g.rotate_with_shape = true;
  return StyleFill{std::move(g)};
}

}  // namespace model_prisk::theme::mk
