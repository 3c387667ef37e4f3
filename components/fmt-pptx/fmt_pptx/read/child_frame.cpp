#include "fmt_pptx/read/child_frame.hpp"

#include <cmath>
#include <utility>

#include "base/exact.hpp"

namespace fmt_pptx::read {

model_prisk::shape::Transform ChildFrame::map(const drawing::Xfrm& xfrm) const {
  // In doubles: a difference of two 64-bit numbers may not fit in 64 bits.
  auto along = [](std::int64_t v, std::int64_t origin, double scale) {
    return base::round_half_away((static_cast<double>(v) - static_cast<double>(origin)) * scale);
  };
  model_prisk::shape::Transform t;
  t.x = along(xfrm.x, x0, sx);
  t.y = along(xfrm.y, y0, sy);
  t.w = base::round_half_away(static_cast<double>(xfrm.cx) * sx);
  t.h = base::round_half_away(static_cast<double>(xfrm.cy) * sy);
  t.rotation_deg = rotation_of(xfrm.rot);
  t.flip_h = xfrm.flip_h;
  t.flip_v = xfrm.flip_v;
  return t;
}

ChildFrame ChildFrame::of_group(const drawing::Xfrm& xfrm, const model_prisk::shape::Transform& box) {
  auto [ox, oy] = xfrm.ch_off.value_or(std::pair{xfrm.x, xfrm.y});
  auto [cx, cy] = xfrm.ch_ext.value_or(std::pair{xfrm.cx, xfrm.cy});
  return ChildFrame{ox,
                    oy,
                    cx > 0 ? static_cast<double>(box.w) / static_cast<double>(cx) : 1.0,
                    cy > 0 ? static_cast<double>(box.h) / static_cast<double>(cy) : 1.0,
                    0,
                    0};
}

ChildFrame ChildFrame::inner(const drawing::Xfrm& xfrm, const model_prisk::shape::Transform& box) const {
  ChildFrame frame = of_group(xfrm, box);
  frame.abs_x = base::saturating_add(abs_x, box.x);
  frame.abs_y = base::saturating_add(abs_y, box.y);
  return frame;
}

model_prisk::shape::Transform ChildFrame::relative(model_prisk::shape::Transform slide) const {
  slide.x = base::saturating_sub(slide.x, abs_x);
  slide.y = base::saturating_sub(slide.y, abs_y);
  return slide;
}

double rotation_of(std::int64_t rot) {
  double d = std::fmod(static_cast<double>(rot) / 60000.0, 360.0);
  if (d < 0) d += 360.0;
  // fmod of a tiny negative number plus 360 can round to 360 itself.
  if (d >= 360.0 || d == 0.0) d = 0.0;
  return d;
}

}  // namespace fmt_pptx::read
