#pragma once
// A definition evaluated at one size: its outline (arcs kept as arcs), its text rectangle and its
// connection sites, all in the coordinates of the w by h box.
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/path.hpp"
#include "core_model/geometry/presets/defs.hpp"
#include "core_model/geometry/records.hpp"

namespace core_model::geometry::presets {

std::vector<SubPath> paths(const Def& def, const Adjusts& adjusts, double w, double h);

// (0, 0, w, h) when the definition has no text rectangle.
TextRect text_rect(const Def& def, const Adjusts& adjusts, double w, double h);

// One site per site line, angles reduced into [0, 360); without the centre site that the preset
// adds.
std::vector<Site> connection_sites(const Def& def, const Adjusts& adjusts, double w, double h);

}  // namespace core_model::geometry::presets
