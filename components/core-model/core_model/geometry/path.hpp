#pragma once
// Path commands and the two path records built from them: the stored path of a custom geometry
// (GeomPath, in its own coordinate space) and the evaluated outline of a shape (SubPath, in the
// shape's box). Coordinates are absolute; angles are in degrees, positive clockwise on screen.
#include <variant>
#include <vector>

namespace core_model::geometry {

struct MoveTo {
  double x = 0, y = 0;
  bool operator==(const MoveTo&) const = default;
};
struct LineTo {
  double x = 0, y = 0;
  bool operator==(const LineTo&) const = default;
};
// An elliptical arc that begins at the current point, which lies on the ellipse in the direction
// start_deg seen from its centre; it sweeps sweep_deg (a size of 360 or more is a whole turn).
struct ArcTo {
  double wr = 0, hr = 0, start_deg = 0, sweep_deg = 0;
  bool operator==(const ArcTo&) const = default;
};
struct QuadTo {
  double x1 = 0, y1 = 0, x = 0, y = 0;
  bool operator==(const QuadTo&) const = default;
};
struct CubicTo {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;
  bool operator==(const CubicTo&) const = default;
};
struct Close {
  bool operator==(const Close&) const = default;
};

using PathCmd = std::variant<MoveTo, LineTo, ArcTo, QuadTo, CubicTo, Close>;

// One path of a custom geometry. x values are in units of w, y values in units of h; a w or h that
// is not above 0 means the path uses the shape box's own coordinates on that axis.
struct GeomPath {
  double w = 0, h = 0;
  bool fill = true;
  bool stroke = true;
  std::vector<PathCmd> commands;
  bool operator==(const GeomPath&) const = default;
};

// One evaluated outline in the shape box. darken shades the fill: 0.4 darken, 0.2 darken less,
// -0.4 lighten, -0.2 lighten less, 0 the fill itself.
struct SubPath {
  bool fill = true;
  bool stroke = true;
  std::vector<PathCmd> commands;
  double darken = 0;
  bool operator==(const SubPath&) const = default;
};

}  // namespace core_model::geometry
