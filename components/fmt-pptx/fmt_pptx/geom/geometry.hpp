#pragma once
// Shape geometry in DrawingML: a:prstGeom (a preset name and its adjust values) or a:custGeom
// (guide formulas and paths), read into the model's Preset with its adjust values and written
// back. Reading is tolerant: what cannot be read becomes a rectangle, is dropped or reads as 0,
// each with a warning.
#include <span>
#include <string_view>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/preset.hpp"
#include "core_model/geometry/presets/defs.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::geom {

using core_model::geometry::Adjusts;
using core_model::geometry::Preset;

struct Geometry {
  Preset preset;
  Adjusts adjusts;  // only the values the file gives
  bool operator==(const Geometry&) const = default;
};

// The geometry of a shape's spPr (none: a rectangle) for a shape of w × h EMU. A custom path
// command whose numbers are not all finite is dropped, and a path size that is not finite gives
// way to the shape's size: the model holds finite numbers only.
Geometry read_geometry(const xml::El* sp_pr, warn::Warnings& warnings, double w, double h);

// The adjust values of an a:prstGeom that `allowed` names and whose formula is "val" and an
// integer; the others are dropped with a warning naming `shape`.
Adjusts read_adjust(const xml::El& prst_geom, std::span<const core_model::geometry::presets::AdjustDefault> allowed,
                    std::string_view shape, warn::Warnings& warnings);

// a:prstGeom for a named preset, a:custGeom (whose adjust values are not written) for a custom one.
void write_geometry(xml::XmlOut& out, const Preset& preset, const Adjusts& adjusts);

// a:avLst with one a:gd per value in name order.
void write_av_lst(xml::XmlOut& out, const Adjusts& adjusts);

}  // namespace fmt_pptx::geom
