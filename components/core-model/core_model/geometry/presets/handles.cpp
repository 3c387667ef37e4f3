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
  const Def& def;
  const Adjusts& adjusts;
  double w, h;
  const Eval& base;
  const Ah& ah;
};

double project(Projection projection, double x, double y, double w, double h) {
  switch (projection) {
    case Projection::X: return x;
    case Projection::Y: return y;
    case Projection::Radius: return std::sqrt((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2));
  }
  return 0;
}

double bound(const Eval& eval, std::string_view token, double open) { return token == "-" ? open : eval.val(token); }

std::optional<RawAxis> fit(const Context& cx, std::string_view ref, std::string_view min_token,
                           std::string_view max_token, Projection projection) {
  if (ref == "-") return std::nullopt;
  const double lo = bound(cx.base, min_token, open_low);
  const double hi = bound(cx.base, max_token, open_high);
  RawAxis axis{ref, 0, 0, std::fmin(lo, hi), std::fmax(lo, hi), {}};

  // When both bounds are NaN the axis still comes out: the samples then collapse onto the clamp
  // of the sampling range.
  const double a0 = std::fmax(axis.min, sample_low);
  const double a1 = std::fmax(a0, std::fmin(axis.max, sample_high));
  double cur = std::clamp(cx.base.val(ref), axis.min, axis.max);
  if (std::isnan(cur)) cur = a0;  // keeps the candidates sortable

  std::array<double, grid + 2> candidates{};
  for (int i = 0; i <= grid; ++i) candidates[i] = (i * (a1 - a0)) / grid + a0;
  candidates[grid + 1] = cur;
  std::sort(candidates.begin(), candidates.end(), [](double a, double b) { return a < b; });

  for (const double v : candidates) {
    if (!axis.samples.empty() && std::fabs(v - axis.samples.back().first) < 0.5) continue;
    const Eval eval = Eval::create(cx.def, cx.adjusts, cx.w, cx.h, Eval::Override{ref, base::round_half_away(v)});
    const double x = eval.val(cx.ah.tokens[6]);
    const double y = eval.val(cx.ah.tokens[7]);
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
  for (const Ah& ah : def.handles) {
    const Context cx{def, adjusts, w, h, base, ah};
    const auto& t = ah.tokens;
    RawHandle handle{base.val(t[6]), base.val(t[7]), ah.polar, std::nullopt, std::nullopt};
    if (!ah.polar) {
      handle.x_axis = fit(cx, t[0], t[1], t[2], Projection::X);
      handle.y_axis = fit(cx, t[3], t[4], t[5], Projection::Y);
    } else {
      handle.x_axis = fit(cx, t[0], t[1], t[2], Projection::Radius);
      if (t[3] != "-") {
        // The angle axis is the adjust value itself; its bounds keep the line's order.
        handle.y_axis = RawAxis{t[3], 0, 1, bound(base, t[4], 0), bound(base, t[5], polar_angle_max), {}};
      }
    }
    out.push_back(std::move(handle));
  }
  return out;
}

}  // namespace core_model::geometry::presets
