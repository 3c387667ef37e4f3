// Positions and sizes come from files and the frontend unchecked, so the arithmetic runs on 128-bit
// intermediates and each new position saturates at the Emu range: a result that fits is exact, one
// that does not is pinned to the nearest end instead of wrapping. In distributing, |free| stays
// below (n + 2) × 2^64, so 2 × free × i fits while n < 2^31, far more shapes than memory holds.
#include "model_prisk/shape/align.hpp"

#include <algorithm>
#include <vector>

#include "base/exact.hpp"

namespace model_prisk::shape {

namespace {

using base::i128;
using core_model::units::Emu;

// start + ⌊(span - size) / 2⌋: the centred position, towards negative infinity.
Emu centred(Emu start, Emu span, Emu size) {
  return base::saturate_i64(start + base::floor_div(static_cast<i128>(span) - size, i128{2}));
}

Emu far_aligned(Emu start, Emu span, Emu size) { return base::saturate_i64(static_cast<i128>(start) + span - size); }

}  // namespace

void align_shapes(std::span<Shape* const> shapes, AlignMode mode, const Transform& box) {
  for (Shape* shape : shapes) {
    Transform& t = shape->transform;
    switch (mode) {
      case AlignMode::Left: t.x = box.x; break;
      case AlignMode::CenterH: t.x = centred(box.x, box.w, t.w); break;
      case AlignMode::Right: t.x = far_aligned(box.x, box.w, t.w); break;
      case AlignMode::Top: t.y = box.y; break;
      case AlignMode::CenterV: t.y = centred(box.y, box.h, t.h); break;
      case AlignMode::Bottom: t.y = far_aligned(box.y, box.h, t.h); break;
    }
  }
}

void distribute(std::span<Shape* const> shapes, Axis axis) {
  const std::size_t n = shapes.size();
  if (n < 3) return;
  const bool horizontal = axis == Axis::Horizontal;
  auto pos = [horizontal](Shape* s) -> Emu& { return horizontal ? s->transform.x : s->transform.y; };
  auto size = [horizontal](const Shape* s) { return horizontal ? s->transform.w : s->transform.h; };

  std::vector<Shape*> order(shapes.begin(), shapes.end());
  std::stable_sort(order.begin(), order.end(), [&](Shape* a, Shape* b) { return pos(a) < pos(b); });

  const i128 start = pos(order.front());
  i128 end = start + size(order.front());
  i128 total = 0;
  for (Shape* s : order) {
    end = std::max(end, static_cast<i128>(pos(s)) + size(s));
    total += size(s);
  }
  const i128 free = end - start - total;
  const i128 steps = static_cast<i128>(n - 1);

  // Shape i's gap is free × i / (n - 1) rounded half up: ⌊(n - 1 + 2 × free × i) / (2 × (n - 1))⌋.
  i128 before = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Shape* s = order[i];
    const i128 gap = base::floor_div(steps + 2 * free * static_cast<i128>(i), 2 * steps);
    pos(s) = base::saturate_i64(start + before + gap);
    before += size(s);
  }
}

}  // namespace model_prisk::shape
