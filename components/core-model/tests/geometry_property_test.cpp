/*
 * Sweeps the named presets through their outlines, connection sites, text rectangle and adjust
 * handles, looking for numbers that are not finite. The two `finite` overloads do the checking,
 * one for a path command and one for a handle axis with its samples. Outlines are checked as the
 * preset gives them and again after `flatten`. No expected positions are compared, so a finite
 * number in the wrong place passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "core_model/geometry/flatten.hpp"
#include "core_model/geometry/preset.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::geometry;

bool finite(const PathCmd& c) {
  return std::visit(
      [](const auto& cmd) {
        using C = std::decay_t<decltype(cmd)>;
        if constexpr (std::is_same_v<C, MoveTo> || std::is_same_v<C, LineTo>) {
          return std::isfinite(cmd.x) && std::isfinite(cmd.y);
        } else if constexpr (std::is_same_v<C, ArcTo>) {
          return std::isfinite(cmd.wr) && std::isfinite(cmd.hr) && std::isfinite(cmd.start_deg) &&
                 std::isfinite(cmd.sweep_deg);
        } else if constexpr (std::is_same_v<C, QuadTo>) {
          return std::isfinite(cmd.x1) && std::isfinite(cmd.y1) && std::isfinite(cmd.x) && std::isfinite(cmd.y);
        } else if constexpr (std::is_same_v<C, CubicTo>) {
          return std::isfinite(cmd.x1) && std::isfinite(cmd.y1) && std::isfinite(cmd.x2) && std::isfinite(cmd.y2) &&
                 std::isfinite(cmd.x) && std::isfinite(cmd.y);
        } else {
          // Any command type not named above counts as finite, so a new one that carries numbers
          // needs its own branch to be checked.
          return true;
        }
      },
      c);
}

// An axis without samples passes on its bounds and fit alone.
bool finite(const HandleAxis& a) {
  if (!std::isfinite(a.base) || !std::isfinite(a.k) || !std::isfinite(a.min) || !std::isfinite(a.max)) return false;
  for (const auto& [v, p] : a.samples) {
    if (!std::isfinite(v) || !std::isfinite(p)) return false;
  }
  return true;
}

// Every preset at two sizes with its default adjust values: every number it produces is finite
// and every outline draws something. A slip in the definition table shows up here as a NaN, an
// infinity or an empty path.
TEST(PresetGeometry, EveryPresetIsFiniteAndDrawsSomething) {
  const double sizes[][2] = {{200, 100}, {100, 200}};
  // The cast relies on the enumerators running from 0 to `named_preset_count - 1` without gaps.
  for (std::size_t i = 0; i < named_preset_count; ++i) {
    const Preset preset{static_cast<NamedPreset>(i)};
    for (const auto& [w, h] : sizes) {
      const std::string where = std::string(preset.prst()) + " at " + std::to_string(w) + "x" + std::to_string(h);
      const auto paths = preset.paths({}, w, h);
      ASSERT_FALSE(paths.empty()) << where;
      std::size_t drawn = 0;
      for (const SubPath& path : paths) {
        EXPECT_TRUE(std::isfinite(path.darken)) << where;
        for (const PathCmd& c : path.commands) EXPECT_TRUE(finite(c)) << where;
        const auto flat = flatten(path.commands);
        for (const PathCmd& c : flat) {
          EXPECT_TRUE(finite(c)) << where;
          EXPECT_FALSE(std::holds_alternative<ArcTo>(c)) << where;
        }
        // A lone command draws no line, so a subpath counts from two commands on: flattened sizes
        // 1 and 5 add 0 and 1, which is enough for the preset to pass.
        drawn += flat.size() > 1;
      }
      EXPECT_GT(drawn, 0u) << where;

      for (const Site& s : preset.connection_sites({}, w, h)) {
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << where;
        // The range is half open: 0 passes, 360 fails, and a NaN fails both comparisons.
        EXPECT_TRUE(s.angle_deg >= 0 && s.angle_deg < 360) << where;
      }
      const TextRect r = preset.text_rect({}, w, h);
      EXPECT_TRUE(std::isfinite(r.l) && std::isfinite(r.t) && std::isfinite(r.r) && std::isfinite(r.b)) << where;
      for (const AdjustHandle& handle : preset.handles({}, w, h)) {
        EXPECT_TRUE(std::isfinite(handle.x) && std::isfinite(handle.y)) << where;
        // These are pointers to optionals, hence the double dereference below; an absent axis is
        // skipped.
        for (const auto* axis : {&handle.x_axis, &handle.y_axis}) {
          if (*axis) {
            EXPECT_TRUE(finite(**axis)) << where << " " << (*axis)->adj;
          }
        }
      }
    }
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
