/*
 * Evaluates a definition at one size into drawable sub-paths, a text rectangle and connection
 * sites. Each public function makes its own evaluation and reads the operands already resolved in
 * the compiled program, whose lists run parallel to the definition's paths and commands. Path
 * commands go in order through a builder, which then yields the finished sub-path.
 */
#include "core_model/geometry/presets/outline.hpp"

#include <cmath>
#include <optional>
#include <vector>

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
  // An unlisted token is filled without shading, as "n" is.
  return {token, true, 0};
}

// Both args and fixed must have one entry per command of the path, since k indexes all three.
SubPath evaluate(const PathDef& path, const std::vector<std::array<Operand, 6>>& args,
                 const std::vector<std::optional<ArcEnds>>& fixed, const Eval& eval) {
  Builder builder(path_scale(eval.w(), path.w), path_scale(eval.h(), path.h));
  for (std::size_t k = 0; k < path.commands.size(); ++k) {
    const CommandDef& c = path.commands[k];
    const auto v = [&](std::size_t i) { return eval(args[k][i]); };
    switch (c.command) {
      case 'M': builder.cmd(MoveTo{v(0), v(1)}); break;
      case 'L': builder.cmd(LineTo{v(0), v(1)}); break;
      case 'A':
        // Arc ends are precomputed when all four operands are plain numbers; otherwise they depend
        // on the size or a slot and are worked out here. Angles are divided down to degrees, so
        // 5400000 becomes 90.
        if (fixed[k]) {
          builder.a(v(0), v(1), v(2) / 60000, v(3) / 60000, *fixed[k]);
        } else {
          builder.a(v(0), v(1), v(2) / 60000, v(3) / 60000);
        }
        break;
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
  for (std::size_t i = 0; i < def.paths.size(); ++i)
    out.push_back(evaluate(def.paths[i], eval.program().paths[i], eval.program().fixed_arcs[i], eval));
  return out;
}

TextRect text_rect(const Def& def, const Adjusts& adjusts, double w, double h) {
  // Returns before any evaluation, as the whole box needs no guides.
  if (!def.text_rect) return {0, 0, w, h};
  const Eval eval = Eval::create(def, adjusts, w, h);
  const auto& [l, t, r, b] = eval.program().text_rect;
  return {eval(l), eval(t), eval(r), eval(b)};
}

std::vector<Site> connection_sites(const Def& def, const Adjusts& adjusts, double w, double h) {
  const Eval eval = Eval::create(def, adjusts, w, h);
  std::vector<Site> out;
  out.reserve(def.sites.size() + 1);
  for (const auto& [angle, x, y] : eval.program().sites) {
    // fmod keeps the sign of its input: -5400000 gives -90 and is shifted to 270, while 27000000
    // gives 450 and reduces to 90.
    double deg = std::fmod(eval(angle) / 60000, 360);
    if (deg < 0) deg += 360;
    if (deg >= 360) deg = 0;  // a tiny negative remainder rounds up to 360 when shifted
    out.push_back({eval(x), eval(y), deg});
  }
  return out;
}

}  // namespace core_model::geometry::presets
