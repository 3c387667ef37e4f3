#pragma once
// How content follows a new slide size: shapes scaled about the slide centre by one factor, and
// the primary master and layouts made for the new size, scaled with the content or, when it stays
// where it is, generated afresh (a design never edited) or stretched per axis.
#include <span>
#include <utility>
#include <vector>

#include "core_model/units.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"

namespace prisk_core::doc {

using core_model::units::Emu;

// Scales each shape's frame by `factor` about the centre of the old slide, moved to the centre of
// the new one; a group's members scale with it about the group's own origin, a table's grid is
// fitted to its new frame. Rotations and flips stay.
void scale_about_centre(std::span<model_prisk::shape::Shape> shapes, Emu old_width, Emu old_height, Emu width,
                        Emu height, double factor);

struct ResizedDesign {
  model_prisk::master::SlideMaster master;
  std::vector<model_prisk::layout::Layout> layouts;
};

// The presentation's primary master and layouts made for `width` × `height` from its slide size;
// the presentation is not changed. Scaled: placeholder definitions and shapes as the slides'
// content, about the centre by `factor`. Not scaled: the built-in design of the new size when the
// design is still the built-in one of the old size, else a copy stretched per axis.
ResizedDesign resized_design(const model_prisk::presentation::Presentation& presentation, Emu width, Emu height,
                             bool scaled, double factor);

}  // namespace prisk_core::doc
