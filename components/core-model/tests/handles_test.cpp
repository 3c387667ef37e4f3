#include "core_model/geometry/presets/handles.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exact.hpp"
#include "core_model/geometry/preset.hpp"
#include "core_model/geometry/presets/defs.hpp"
#include "core_model/geometry/presets/eval.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::geometry;

TEST(PresetHandles, RoundRectFit) {
  const auto handles = Preset{NamedPreset::RoundRect}.handles({}, 200, 100);
  ASSERT_EQ(handles.size(), 1u);
  const AdjustHandle& h = handles[0];
  EXPECT_DOUBLE_EQ(h.x, 16.667);
  EXPECT_EQ(h.y, 0);
  EXPECT_FALSE(h.polar);
  EXPECT_FALSE(h.y_axis);
  ASSERT_TRUE(h.x_axis);
  const HandleAxis& a = *h.x_axis;
  EXPECT_EQ(a.adj, "adj");
  EXPECT_EQ(a.min, 0);
  EXPECT_EQ(a.max, 50000);
  // The current value 16667 sits within 0.5 of the grid value 16666.67 and is thinned out.
  ASSERT_EQ(a.samples.size(), 25u);
  EXPECT_EQ(a.samples.front(), (std::pair<double, double>{0, 0}));
  EXPECT_EQ(a.samples.back(), (std::pair<double, double>{50000, 50}));
  EXPECT_NEAR(a.samples[8].first, 16666.67, 0.01);
  EXPECT_NEAR(a.k, (18.75 - 16.667) / (18750 - 50000.0 / 3), 1e-12);
  EXPECT_NEAR(a.k, 0.00099984, 1e-8);
  EXPECT_NEAR(a.base, 0.003, 0.001);
}

TEST(PresetHandles, BoundsAndClamping) {
  const auto callout = Preset{NamedPreset::WedgeRectCallout}.handles({}, 200, 100);
  ASSERT_EQ(callout.size(), 1u);
  ASSERT_TRUE(callout[0].x_axis);
  EXPECT_EQ(callout[0].x_axis->min, -2147483647);
  EXPECT_EQ(callout[0].x_axis->max, 2147483647);
  EXPECT_EQ(callout[0].x_axis->samples.front().first, -200000);
  EXPECT_EQ(callout[0].x_axis->samples.back().first, 200000);

  // Below its lower bound: clamped for the fit, while the position comes from the formulas' pin.
  const auto low = Preset{NamedPreset::RoundRect}.handles({{"adj", -5000}}, 200, 100);
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low[0].x, 0);
  EXPECT_NEAR(low[0].x_axis->k, (2.083 - 0) / (50000.0 / 24), 1e-6);
  EXPECT_EQ(low[0].x_axis->base, 0);

  // Bounds the wrong way round are swapped; an open bound is +-2e9 but sampling stays in +-2e5.
  static constexpr std::string_view text[] = {
      "@t\nv adj 10\ng x */ w adj 100\nh adj 2400 0 - - - x t\nh adj - - adj - 5 x t\n"};
  const auto map = presets::parse_defs(text);
  const auto raw = presets::handles(map.at("t"), {}, 200, 100);
  ASSERT_EQ(raw.size(), 2u);
  EXPECT_EQ(raw[0].x_axis->min, 0);
  EXPECT_EQ(raw[0].x_axis->max, 2400);
  EXPECT_NEAR(raw[0].x_axis->k, 2, 1e-12);
  EXPECT_EQ(raw[1].x_axis->min, -2000000000);
  EXPECT_EQ(raw[1].x_axis->max, 2000000000);
  EXPECT_EQ(raw[1].x_axis->samples.front().first, -200000);
  EXPECT_EQ(raw[1].y_axis->min, -2000000000);
  EXPECT_EQ(raw[1].y_axis->max, 5);
}

TEST(PresetHandles, Polar) {
  const auto donut = Preset{NamedPreset::Donut}.handles({}, 200, 100);
  ASSERT_EQ(donut.size(), 1u);
  EXPECT_TRUE(donut[0].polar);
  EXPECT_FALSE(donut[0].y_axis);
  ASSERT_TRUE(donut[0].x_axis);
  const auto& samples = donut[0].x_axis->samples;
  EXPECT_EQ(donut[0].x_axis->adj, "adj");
  EXPECT_EQ(samples.front(), (std::pair<double, double>{0, 100}));
  EXPECT_EQ(samples.back(), (std::pair<double, double>{50000, 50}));

  const auto not_equal = Preset{NamedPreset::MathNotEqual}.handles({}, 200, 100);
  const AdjustHandle* polar = nullptr;
  for (const auto& h : not_equal) {
    if (h.polar) polar = &h;
  }
  ASSERT_NE(polar, nullptr);
  EXPECT_FALSE(polar->x_axis);
  ASSERT_TRUE(polar->y_axis);
  EXPECT_EQ(*polar->y_axis, (HandleAxis{"adj2", 0, 1, 4200000, 6600000, {}}));
}

// Every sample of every handle axis is the handle's position (or its distance from the centre, for
// a polar handle) in a fresh evaluation with the adjust at the sampled value, bit for bit: samples
// rerun only part of the guides, for all sampled values side by side.
void expect_samples_fresh(const presets::Def& def, std::string_view entry, double w, double h,
                          const Adjusts& adjusts = {}) {
  const auto handles = presets::handles(def, adjusts, w, h);
  ASSERT_EQ(handles.size(), def.handles.size()) << entry;
  for (std::size_t i = 0; i < handles.size(); ++i) {
    const presets::Ah& ah = def.handles[i];
    const presets::RawHandle& handle = handles[i];
    for (const auto& [axis, is_y] : {std::pair{&handle.x_axis, false}, std::pair{&handle.y_axis, true}}) {
      if (!*axis || (handle.polar && is_y)) continue;
      for (const auto& [value, position] : (*axis)->samples) {
        const auto fresh = presets::Eval::create(def, adjusts, w, h,
                                                 presets::Eval::Override{(*axis)->adj, base::round_half_away(value)});
        const double x = fresh.val(ah.tokens[6]);
        const double y = fresh.val(ah.tokens[7]);
        const double expected = handle.polar ? std::sqrt((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2))
                                : is_y       ? y
                                             : x;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(position), std::bit_cast<std::uint64_t>(expected))
            << entry << " handle " << i << (is_y ? " y" : " x") << " at " << value << " (" << w << " x " << h << ", "
            << adjusts.size() << " overrides)";
      }
    }
  }
}

// Every adjust of the entry scaled from its default: a current value off the grid, one beyond the
// bounds (clamped for the fit) and one below them.
std::vector<Adjusts> moved_adjusts(const presets::Def& def) {
  std::vector<Adjusts> out;
  for (const auto& [num, den] : {std::pair{1, 3}, std::pair{7, 3}, std::pair{-1, 1}}) {
    Adjusts& adjusts = out.emplace_back();
    for (const presets::AdjustDefault& a : def.adjusts) adjusts[std::string(a.name)] = a.value * num / den;
  }
  return out;
}

TEST(PresetHandles, SamplesEqualFreshEvaluations) {
  for (const auto& [name, def] : presets::defs()) {
    expect_samples_fresh(def, name, 200, 100);
    expect_samples_fresh(def, name, 9144000, 6858000);
    for (const Adjusts& adjusts : moved_adjusts(def)) expect_samples_fresh(def, name, 100, 300, adjusts);
  }
  // The handle's x reads the first a before the second is set from adj; its y reads the second.
  // In u and v the angle is set again between two guides of the same angle name, which must not
  // reuse the first one's sines or arc tangents.
  static constexpr std::string_view text[] = {
      "@t\nv adj 5\ng a val 7\ng b +- a adj 0\ng a +- adj 1 0\nh adj 0 100 - - - b a\n",
      "@u\nv adj 5\ng a */ adj 60000 1\ng s sin 10 a\ng a +- a 1800000 0\ng c sin 10 a\n"
      "h adj 0 100 adj 0 100 s c\n",
      "@v\nv adj 5\ng a */ adj 600 1\ng s cat2 10 a 3\ng a +- a 40 0\ng c sat2 10 a 3\n"
      "h adj 0 100 adj 0 100 s c\n"};
  const auto map = presets::parse_defs(text);
  for (const std::string_view entry : {"t", "u", "v"}) expect_samples_fresh(map.at(entry), entry, 200, 100);
  const auto handles = presets::handles(map.at("t"), {}, 200, 100);
  ASSERT_EQ(handles.size(), 1u);
  ASSERT_TRUE(handles[0].x_axis);
  EXPECT_EQ(handles[0].x_axis->samples.back(), (std::pair<double, double>{100, 107}));
}

TEST(PresetHandles, PresetsWithoutHandles) {
  EXPECT_TRUE(Preset{NamedPreset::Line}.handles({}, 200, 100).empty());
  EXPECT_TRUE(Preset{NamedPreset::Rect}.handles({}, 200, 100).empty());
  EXPECT_TRUE(Preset{CustomPreset{}}.handles({}, 200, 100).empty());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
