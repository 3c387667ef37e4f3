#include "core_model/geometry/presets/outline.hpp"

#include <cmath>

#include "core_model/geometry/presets/builder.hpp"
#include "core_model/geometry/presets/eval.hpp"

namespace core_model::geometry::presets {
namespace {

struct Shade {
  std::string_view token;
  bool fill;
  double darken;
};
constexpr Shade shades[] = {{"n", true, 0},    {"0", false, 0},   {"d", true, 0.4},
                            {"l", true, -0.4}, {"dl", true, 0.2}, {"ll", true, -0.2}};

Shade shade_of(std::string_view token) {
  for (const Shade& s : shades) {
    if (s.token == token) return s;
  }
  return {token, true, 0};
}

SubPath evaluate(const PathDef& path, const Eval& eval) {
  Builder builder(path_scale(eval.w(), path.w), path_scale(eval.h(), path.h));
  for (const CommandDef& c : path.commands) {
    const auto v = [&](std::size_t i) { return eval.val(c.operands[i]); };
    switch (c.command) {
      case 'M': builder.cmd(MoveTo{v(0), v(1)}); break;
      case 'L': builder.cmd(LineTo{v(0), v(1)}); break;
      case 'A': builder.a(v(0), v(1), v(2) / 60000, v(3) / 60000); break;
      case 'Q': builder.cmd(QuadTo{v(0), v(1), v(2), v(3)}); break;
      case 'C': builder.cmd(CubicTo{v(0), v(1), v(2), v(3), v(4), v(5)}); break;
      default: builder.cmd(Close{}); break;
    }
  }
  const Shade shade = shade_of(path.fill);
  return SubPath{shade.fill, path.stroke, builder.take(), shade.darken};
}

}  // namespace

std::vector<SubPath> paths(const Def& def, const Adjusts& adjusts, double w, double h) {
  const Eval eval = Eval::create(def, adjusts, w, h);
  std::vector<SubPath> out;
  out.reserve(def.paths.size());
  for (const PathDef& path : def.paths) out.push_back(evaluate(path, eval));
  return out;
}

TextRect text_rect(const Def& def, const Adjusts& adjusts, double w, double h) {
  if (!def.text_rect) return {0, 0, w, h};
  const Eval eval = Eval::create(def, adjusts, w, h);
  const auto& [l, t, r, b] = *def.text_rect;
  return {eval.val(l), eval.val(t), eval.val(r), eval.val(b)};
}

std::vector<Site> connection_sites(const Def& def, const Adjusts& adjusts, double w, double h) {
  const Eval eval = Eval::create(def, adjusts, w, h);
  std::vector<Site> out;
  out.reserve(def.sites.size() + 1);
  for (const auto& [angle, x, y] : def.sites) {
    double deg = std::fmod(eval.val(angle) / 60000, 360);
    if (deg < 0) deg += 360;
    if (deg >= 360) deg = 0;  // a tiny negative remainder rounds up to 360 when shifted
    out.push_back({eval.val(x), eval.val(y), deg});
  }
  return out;
}

}  // namespace core_model::geometry::presets
