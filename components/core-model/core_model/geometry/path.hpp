#pragma once
// Path commands and the two path records built from them: the stored path of a custom geometry
// (GeomPath, in its own coordinate space) and the evaluated outline of a shape (SubPath, in the
// shape's box). Coordinates are absolute; angles are in degrees, positive clockwise on screen.
#include <array>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "json/json.hpp"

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

template <>
struct json::Record<core_model::geometry::MoveTo> {
  using T = core_model::geometry::MoveTo;
  static constexpr std::string_view name = "MoveTo";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("x", &T::x), json::required("y", &T::y)};
};
JSON_CODEC(core_model::geometry::MoveTo);
template <>
struct json::Record<core_model::geometry::LineTo> {
  using T = core_model::geometry::LineTo;
  static constexpr std::string_view name = "LineTo";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("x", &T::x), json::required("y", &T::y)};
};
JSON_CODEC(core_model::geometry::LineTo);
template <>
struct json::Record<core_model::geometry::ArcTo> {
  using T = core_model::geometry::ArcTo;
  static constexpr std::string_view name = "ArcTo";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("wr", &T::wr), json::required("hr", &T::hr),
                    json::required("startDeg", &T::start_deg), json::required("sweepDeg", &T::sweep_deg)};
};
JSON_CODEC(core_model::geometry::ArcTo);
template <>
struct json::Record<core_model::geometry::QuadTo> {
  using T = core_model::geometry::QuadTo;
  static constexpr std::string_view name = "QuadTo";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("x1", &T::x1), json::required("y1", &T::y1),
                                                json::required("x", &T::x), json::required("y", &T::y)};
};
JSON_CODEC(core_model::geometry::QuadTo);
template <>
struct json::Record<core_model::geometry::CubicTo> {
  using T = core_model::geometry::CubicTo;
  static constexpr std::string_view name = "CubicTo";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("x1", &T::x1), json::required("y1", &T::y1), json::required("x2", &T::x2),
                    json::required("y2", &T::y2), json::required("x", &T::x),   json::required("y", &T::y)};
};
JSON_CODEC(core_model::geometry::CubicTo);
template <>
struct json::Choice<core_model::geometry::PathCmd> {
  static constexpr std::string_view name = "PathCmd";
  static constexpr auto tagging = json::internally_tagged{"kind", json::internally_tagged::ArrayForm::Refused};
  static constexpr std::array<std::string_view, 6> variants{"moveTo", "lineTo", "arcTo", "quadTo", "cubicTo", "close"};
};
JSON_CODEC(core_model::geometry::PathCmd);
template <>
struct json::Record<core_model::geometry::GeomPath> {
  using T = core_model::geometry::GeomPath;
  static constexpr std::string_view name = "GeomPath";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("w", &T::w), json::required("h", &T::h), json::defaulted("fill", &T::fill),
                    json::defaulted("stroke", &T::stroke), json::required("commands", &T::commands)};
};
JSON_CODEC(core_model::geometry::GeomPath);
template <>
struct json::Record<core_model::geometry::SubPath> {
  using T = core_model::geometry::SubPath;
  static constexpr std::string_view name = "SubPath";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("fill", &T::fill), json::required("stroke", &T::stroke),
                                                json::required("commands", &T::commands),
                                                json::defaulted("darken", &T::darken, json::omit_if_zero)};
};
JSON_CODEC(core_model::geometry::SubPath);
