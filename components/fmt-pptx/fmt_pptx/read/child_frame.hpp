#pragma once
// The coordinate frame a shape tree is read in: a top-level tree in the identity frame, a group's
// children in the frame its chOff/chExt and off/ext define, so the model gets child positions
// relative to the group's corner.
#include <cstdint>

#include "fmt_pptx/drawing/xfrm.hpp"
#include "model_prisk/shape/transform.hpp"

namespace fmt_pptx::read {

struct ChildFrame {
  std::int64_t x0 = 0, y0 = 0;
  double sx = 1.0, sy = 1.0;
  // Where the corner of the group whose children this frame maps lies on the slide (0 for a
  // top-level tree): a frame given in slide coordinates becomes relative to the group by it.
  std::int64_t abs_x = 0, abs_y = 0;

  // (x − x0) × sx, (y − y0) × sy, cx × sx, cy × sy, each rounded half away from zero and
  // saturated (not a number gives 0); rotation and flips from the xfrm.
  model_prisk::shape::Transform map(const drawing::Xfrm& xfrm) const;

  // The frame of a group's children, given the group's xfrm and its box already mapped into the
  // parent frame: the origin at chOff (else off), each axis scaled by box size / chExt (else
  // ext) when that extent is positive, else 1.
  static ChildFrame of_group(const drawing::Xfrm& xfrm, const model_prisk::shape::Transform& box);

  // The frame of the children of a group read in this frame: of_group, with the group's corner
  // on the slide carried along.
  ChildFrame inner(const drawing::Xfrm& xfrm, const model_prisk::shape::Transform& box) const;

  // A frame on the slide (a placeholder's inherited one) made relative to the group, saturated.
  model_prisk::shape::Transform relative(model_prisk::shape::Transform slide) const;
  bool operator==(const ChildFrame&) const = default;
};

// A rotation in 60000ths of a degree as degrees in [0, 360), never −0.
double rotation_of(std::int64_t rot);

}  // namespace fmt_pptx::read
