#pragma once
// mk::grad: the builder of the gradient fills of the default format scheme and of the built-in
// themes, from a table of stops (a position and the modifiers of its placeholder colour).
#include <span>
#include <utility>

#include "model_prisk/theme/color_mod.hpp"
#include "model_prisk/theme/style_fill.hpp"

namespace model_prisk::theme {

// One row of a stop table.
struct GradStop {
  double pos = 0;
  std::span<const ColorMod> mods;
};

namespace mk {

// A gradient fill with one stop per row, in table order, each the placeholder colour with the
// row's modifiers; at 90 degrees, linear, turning with the shape.
StyleFill grad(std::span<const GradStop> stops);

}  // namespace mk

}  // namespace model_prisk::theme
