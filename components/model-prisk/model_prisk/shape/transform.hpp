#pragma once
// Transform: the frame of a shape. x and y are the top-left corner of the unturned box, on the
// slide or, for a group child, relative to the group's top-left corner (groups never scale their
// children). The box turns rotation_deg degrees clockwise about its centre; the flips mirror it.
#include <span>
#include <string_view>
#include <tuple>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/route/box.hpp"

namespace model_prisk::shape {

struct Shape;

struct Transform {
  core_model::units::Emu x = 0;
  core_model::units::Emu y = 0;
  core_model::units::Emu w = 0;
  core_model::units::Emu h = 0;
  double rotation_deg = 0;
  bool flip_h = false;
  bool flip_v = false;

  // The common bounds of the shapes' unturned boxes as stored (rotations and flips ignored), with
  // no rotation or flip; the all-zero frame for no shape. Defined in shape_geometry.cpp.
  static Transform bounds_of(std::span<const Shape> shapes);
  // The same for shapes picked out of a list, a selection say.
  static Transform bounds_of(std::span<const Shape* const> shapes);
  // The axis-aligned box of this frame turned about its centre, in the frame's own coordinates;
  // flips change nothing. Defined in connector/sites.cpp.
  route::Box bounds() const;

  // Rotations compare as numbers: -0 equals 0, and a rotation that is not a number equals nothing.
  bool operator==(const Transform&) const = default;
};

}  // namespace model_prisk::shape

template <>
struct json::Record<model_prisk::shape::Transform> {
  using T = model_prisk::shape::Transform;
  static constexpr std::string_view name = "Transform";
  static constexpr auto members = json::Members{json::required("x", &T::x),
                                                json::required("y", &T::y),
                                                json::required("w", &T::w),
                                                json::required("h", &T::h),
                                                json::defaulted("rotationDeg", &T::rotation_deg, json::omit_if_zero),
                                                json::defaulted("flipH", &T::flip_h, json::omit_if_false),
                                                json::defaulted("flipV", &T::flip_v, json::omit_if_false)};
};
JSON_CODEC(model_prisk::shape::Transform);
