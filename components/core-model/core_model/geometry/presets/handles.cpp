#include "core_model/geometry/presets/handles.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "base/exact.hpp"
#include "core_model/geometry/presets/eval.hpp"
#include "core_model/geometry/presets/lanes.hpp"

namespace core_model::geometry::presets {
namespace {

constexpr double open_low = -2000000000;
constexpr double open_high = 2000000000;
constexpr double sample_low = -200000;
constexpr double sample_high = 200000;
constexpr int grid = 24;
constexpr double polar_angle_max = 21599999;

enum class Projection { X, Y, Radius };

// The sampling grid of a range, kept for the next axis: the axes of a shape's handles often share
// one range. The values are (i · (a1 − a0)) / grid + a0 for i = 0 to grid, each with its rounding.
struct Grid {
  double a0 = 0, a1 = 0;
  std::array<double, grid + 1> values{}, rounded{};
};

class Grids {
 public:
  const Grid& of(double a0, double a1) {
    if (!made_ || std::bit_cast<std::uint64_t>(a0) != std::bit_cast<std::uint64_t>(last_.a0) ||
        std::bit_cast<std::uint64_t>(a1) != std::bit_cast<std::uint64_t>(last_.a1)) {
      last_.a0 = a0;
      last_.a1 = a1;
      for (int i = 0; i <= grid; ++i) last_.values[i] = (i * (a1 - a0)) / grid + a0;
      for (int i = 0; i <= grid; ++i) last_.rounded[i] = static_cast<double>(base::round_half_away(last_.values[i]));
      made_ = true;
    }
    return last_;
  }

 private:
  Grid last_;
  bool made_ = false;
};

struct Context {
  double w, h;
  const Eval& base;
  const Ah& ah;
  const std::array<Operand, 8>& args;                         // the line's tokens, resolved
  const std::array<std::optional<Variation>, 2>& variations;  // of its x and y references
  Lanes& lanes;
  Grids& grids;
};

double project(Projection projection, double x, double y, double w, double h) {
  switch (projection) {
    case Projection::X: return x;
    case Projection::Y: return y;
    case Projection::Radius: return std::sqrt((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2));
  }
  return 0;
}

// A bound operand of the handle line; "-" leaves the bound open.
double bound(const Context& cx, std::size_t i, double open) {
  return cx.ah.tokens[i] == "-" ? open : cx.base(cx.args[i]);
}

// The axis of the handle line's reference at `ref`, its bounds the two operands after it.
std::optional<RawAxis> fit(const Context& cx, std::size_t axis_index, Projection projection) {
  const std::size_t ref = axis_index * 3;
  const std::string_view name = cx.ah.tokens[ref];
  if (name == "-") return std::nullopt;
  const double lo = bound(cx, ref + 1, open_low);
  const double hi = bound(cx, ref + 2, open_high);
  RawAxis axis{name, 0, 0, std::fmin(lo, hi), std::fmax(lo, hi), {}};

  // When both bounds are NaN the axis still comes out: the samples then collapse onto the clamp
  // of the sampling range.
  const double a0 = std::fmax(axis.min, sample_low);
  const double a1 = std::fmax(a0, std::fmin(axis.max, sample_high));
  double cur = std::clamp(cx.base(cx.args[ref]), axis.min, axis.max);
  if (std::isnan(cur)) cur = a0;  // keeps the candidates in order

  // The candidates: the grid with the current value in its place (the grid rises with i, as a1 is
  // not below a0 and neither is NaN), thinned; with the index of the first within 0.5 of cur.
  const Grid& g = cx.grids.of(a0, a1);
  const std::size_t place =
      static_cast<std::size_t>(std::upper_bound(g.values.begin(), g.values.end(), cur) - g.values.begin());
  std::array<double, grid + 2> values, rounded;
  std::size_t n = 0, current = grid + 2;
  double last = 0;  // the last value kept
  const auto keep = [&](double v, double r) {
    if (n > 0 && std::fabs(v - last) < 0.5) return;
    if (current > grid + 1 && std::fabs(v - cur) <= 0.5) current = n;
    values[n] = last = v;
    rounded[n] = r;
    ++n;
  };
  for (std::size_t i = 0; i < place; ++i) keep(g.values[i], g.rounded[i]);
  keep(cur, static_cast<double>(base::round_half_away(cur)));
  for (std::size_t i = place; i <= grid; ++i) keep(g.values[i], g.rounded[i]);

  // The samples move only the adjust and the guides between it and the handle's position, all
  // samples at once; a reference that names no adjust of the entry moves nothing.
  const std::optional<Variation>& variation = cx.variations[axis_index];
  std::array<double, grid + 2> spare_x, spare_y;
  std::span<const double> xs, ys;
  if (variation) {
    cx.lanes.run(*variation, std::span(rounded).first(n));
    xs = cx.lanes.values(cx.args[6], spare_x);
    ys = cx.lanes.values(cx.args[7], spare_y);
  } else {
    spare_x.fill(cx.base(cx.args[6]));
    spare_y.fill(cx.base(cx.args[7]));
    xs = std::span(spare_x).first(n);
    ys = std::span(spare_y).first(n);
  }
  axis.samples.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    axis.samples.emplace_back(values[i], project(projection, xs[i], ys[i], cx.w, cx.h));

  const auto& s = axis.samples;
  const std::size_t i = current < n ? current : 0;
  std::pair<double, double> a = s[i], b = s[i];
  if (i + 1 < s.size()) {
    b = s[i + 1];
  } else if (i > 0) {
    a = s[i - 1];
  }
  axis.k = std::fabs(b.first - a.first) > 1e-9 ? (b.second - a.second) / (b.first - a.first) : 0;
  axis.base = a.second - a.first * axis.k;
  return axis;
}

}  // namespace

std::vector<RawHandle> handles(const Def& def, const Adjusts& adjusts, double w, double h) {
  std::vector<RawHandle> out;
  if (def.handles.empty()) return out;
  const Eval base = Eval::create(def, adjusts, w, h);
  Lanes lanes(base);
  Grids grids;
  out.reserve(def.handles.size());
  for (std::size_t i = 0; i < def.handles.size(); ++i) {
    const Ah& ah = def.handles[i];
    const auto& args = base.program().handles[i];
    const Context cx{w, h, base, ah, args, base.program().handle_variations[i], lanes, grids};
    RawHandle handle{base(args[6]), base(args[7]), ah.polar, std::nullopt, std::nullopt};
    if (!ah.polar) {
      handle.x_axis = fit(cx, 0, Projection::X);
      handle.y_axis = fit(cx, 1, Projection::Y);
    } else {
      handle.x_axis = fit(cx, 0, Projection::Radius);
      if (ah.tokens[3] != "-") {
        // The angle axis is the adjust value itself; its bounds keep the line's order.
        handle.y_axis = RawAxis{ah.tokens[3], 0, 1, bound(cx, 4, 0), bound(cx, 5, polar_angle_max), {}};
      }
    }
    out.push_back(std::move(handle));
  }
  return out;
}

}  // namespace core_model::geometry::presets
