// The geometry of frames through groups: a child's frame on the slide, the common bounds of
// shapes and the frame of a new group. Positions come from files and the frontend unchecked, so
// integer steps run on 128-bit intermediates and saturate at the Emu range: a frame that fits
// comes out exactly, one that does not is pinned to the nearest end instead of wrapping.
#include <cmath>
#include <utility>

#include "base/exact.hpp"
#include "core_model/geometry/arc.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::shape {

namespace {

using base::i128;
using base::saturate_i64;

// The remainder by 360 keeps the rotation's sign; a negative one is lifted by a turn, and a zero
// is stored as +0. Lifting a tiny negative remainder rounds to 360 itself, which is a full turn:
// it is stored as 0 so that every result lies in [0, 360).
double normalized_rotation(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0 || r == 360.0) r = 0.0;
  return r;
}

// Running union of unturned boxes; the far edges are kept wide so x + w never overflows.
struct Bounds {
  bool any = false;
  core_model::units::Emu left = 0;
  core_model::units::Emu top = 0;
  i128 right = 0;
  i128 bottom = 0;

  void add(const Transform& t) {
    const i128 r = static_cast<i128>(t.x) + t.w;
    const i128 b = static_cast<i128>(t.y) + t.h;
    if (!any) {
      any = true;
      left = t.x;
      top = t.y;
      right = r;
      bottom = b;
      return;
    }
    if (t.x < left) left = t.x;
    if (t.y < top) top = t.y;
    if (r > right) right = r;
    if (b > bottom) bottom = b;
  }

  Transform frame() const {
    if (!any) return Transform{};
    return Transform{left, top, saturate_i64(right - left), saturate_i64(bottom - top)};
  }
};

}  // namespace

Transform Shape::absolute_transform(const Transform& parent) const {
  const Transform& t = transform;
  const Transform& p = parent;
  Transform out;
  out.w = t.w;
  out.h = t.h;
  // Inside a mirrored parent the box is mirrored about the parent's box.
  out.x = p.flip_h ? saturate_i64(static_cast<i128>(p.x) + p.w - t.x - t.w) : base::saturating_add(p.x, t.x);
  out.y = p.flip_v ? saturate_i64(static_cast<i128>(p.y) + p.h - t.y - t.h) : base::saturating_add(p.y, t.y);
  out.flip_h = t.flip_h != p.flip_h;
  out.flip_v = t.flip_v != p.flip_v;
  // One mirror reverses the sense of turning; two restore it.
  double rotation = p.flip_h != p.flip_v ? -t.rotation_deg : t.rotation_deg;
  if (p.rotation_deg != 0) {  // a NaN parent rotation counts as a turn
    const double cx = static_cast<double>(p.x) + static_cast<double>(p.w) * 0.5;
    const double cy = static_cast<double>(p.y) + static_cast<double>(p.h) * 0.5;
    const double hw = static_cast<double>(t.w) * 0.5;
    const double hh = static_cast<double>(t.h) * 0.5;
    const double dx = static_cast<double>(out.x) + hw - cx;
    const double dy = static_cast<double>(out.y) + hh - cy;
    const double s = std::sin(p.rotation_deg * core_model::geometry::deg_to_rad);
    const double c = std::cos(p.rotation_deg * core_model::geometry::deg_to_rad);
    out.x = base::round_half_away(cx + dx * c - dy * s - hw);
    out.y = base::round_half_away(cy + dx * s + dy * c - hh);
    rotation += p.rotation_deg;
  }
  out.rotation_deg = normalized_rotation(rotation);
  return out;
}

Transform Transform::bounds_of(std::span<const Shape> shapes) {
  Bounds b;
  for (const Shape& s : shapes) b.add(s.transform);
  return b.frame();
}

Transform Transform::bounds_of(std::span<const Shape* const> shapes) {
  Bounds b;
  for (const Shape* s : shapes) b.add(s->transform);
  return b.frame();
}

Shape Shape::group(std::vector<Shape> children) {
  Shape g;
  g.transform = Transform::bounds_of(children);
  for (Shape& child : children) {
    child.transform.x = base::saturating_sub(child.transform.x, g.transform.x);
    child.transform.y = base::saturating_sub(child.transform.y, g.transform.y);
  }
  g.kind = GroupShape{std::move(children)};
  return g;
}

}  // namespace model_prisk::shape
