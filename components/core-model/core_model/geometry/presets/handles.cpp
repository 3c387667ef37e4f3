#include "core_model/geometry/presets/handles.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/exact.hpp"
#include "core_model/geometry/presets/eval.hpp"

namespace core_model::geometry::presets {
namespace {

constexpr double open_low = -2000000000;
constexpr double open_high = 2000000000;
constexpr double sample_low = -200000;
constexpr double sample_high = 200000;
constexpr int grid = 24;
constexpr double polar_angle_max = 21599999;

enum class Projection { X, Y, Radius };

struct Context {
  double w, h;
  const Eval& base;
  const Ah& ah;
  const std::array<Operand, 8>& args;                         // the line's tokens, resolved
  const std::array<std::optional<Variation>, 2>& variations;  // of its x and y references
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
  if (std::isnan(cur)) cur = a0;  // keeps the candidates sortable

  std::array<double, grid + 2> candidates{};
  for (int i = 0; i <= grid; ++i) candidates[i] = (i * (a1 - a0)) / grid + a0;
  candidates[grid + 1] = cur;
  std::sort(candidates.begin(), candidates.end(), [](double a, double b) { return a < b; });

  // Each sample moves only the adjust and the guides between it and the handle's position; a
  // reference that names no adjust of the entry moves nothing.
  const std::optional<Variation>& variation = cx.variations[axis_index];
  Eval eval = cx.base;
  axis.samples.reserve(candidates.size());
  for (const double v : candidates) {
    if (!axis.samples.empty() && std::fabs(v - axis.samples.back().first) < 0.5) continue;
    const std::int64_t value = base::round_half_away(v);
    if (variation) eval.vary(*variation, static_cast<double>(value));
    const double x = eval(cx.args[6]);
    const double y = eval(cx.args[7]);
    axis.samples.emplace_back(v, project(projection, x, y, cx.w, cx.h));
  }

  const auto& s = axis.samples;
  std::size_t i = 0;
  while (i < s.size() && !(std::fabs(s[i].first - cur) <= 0.5)) ++i;
  if (i == s.size()) i = 0;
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
  out.reserve(def.handles.size());
  for (std::size_t i = 0; i < def.handles.size(); ++i) {
    const Ah& ah = def.handles[i];
    const auto& args = base.program().handles[i];
    const Context cx{w, h, base, ah, args, base.program().handle_variations[i]};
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
