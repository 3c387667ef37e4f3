/*
 * Compares the outlines that presets and custom geometry give at a fixed width and height with
 * hand-written expectations: sub-paths, connection sites, text rectangle, adjust defaults and
 * flattened curves. A Preset is asked for its paths, and the resulting commands are either
 * compared whole or filtered by kind and passed through flatten, which turns arcs into cubics.
 * Values that need no trigonometry are compared exactly, while curve ends get a tolerance of 1e-9.
 * Size checks use ASSERT so that an indexed access after them cannot run past the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core_model/geometry/flatten.hpp"
#include "core_model/geometry/preset.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::geometry;

const Preset rect{NamedPreset::Rect};
const Preset line{NamedPreset::Line};

// Keeps the commands of one kind in their original order; get_if yields null for the other kinds,
// which are skipped. The result holds copies, so passing a temporary such as flatten(...) is fine.
template <class C>
std::vector<C> all_of(const std::vector<PathCmd>& commands) {
  std::vector<C> out;
  for (const PathCmd& c : commands) {
    if (const auto* x = std::get_if<C>(&c)) out.push_back(*x);
  }
  return out;
}

TEST(PresetOutline, LineAndRect) {
  // The SubPath fields are fill, stroke, commands and darken, in that order, so a line is stroked
  // but not filled.
  EXPECT_EQ(line.paths({}, 100, 50), (std::vector<SubPath>{{false, true, {MoveTo{0, 0}, LineTo{100, 50}}, 0}}));
  EXPECT_EQ(line.connection_sites({}, 100, 50), (std::vector<Site>{{0, 0, 180}, {100, 50, 0}, {50, 25, 0}}));
  EXPECT_EQ(line.text_rect({}, 100, 50), (TextRect{0, 0, 100, 50}));
  EXPECT_TRUE(line.adjust_defaults().empty());

  // Angles are degrees measured clockwise with y pointing down: right is 0, bottom 90, left 180,
  // top 270. The definition table lists four sites for rect, and the fifth one here is the centre.
  // The vector comparison also fixes the order of the sites.
  const std::vector<Site> rect_sites{{50, 0, 270}, {0, 25, 180}, {50, 50, 90}, {100, 25, 0}, {50, 25, 0}};
  EXPECT_EQ(rect.connection_sites({}, 100, 50), rect_sites);
  EXPECT_EQ(
      rect.paths({}, 100, 50),
      (std::vector<SubPath>{{true, true, {MoveTo{0, 0}, LineTo{100, 0}, LineTo{100, 50}, LineTo{0, 50}, Close{}}, 0}}));
  EXPECT_EQ(rect.text_rect({}, 100, 50), (TextRect{0, 0, 100, 50}));
  EXPECT_TRUE(rect.adjust_defaults().empty());
}

TEST(PresetOutline, CustomGeometry) {
  // A path width and height of 0 mean that the coordinates are already in shape units, so they
  // come back unchanged whatever size is asked for.
  const Preset unscaled{CustomPreset{{GeomPath{0, 0, false, true, {MoveTo{3, 4}, LineTo{30, 40}}}}}};
  EXPECT_EQ(unscaled.paths({}, 200, 100), (std::vector<SubPath>{{false, true, {MoveTo{3, 4}, LineTo{30, 40}}, 0}}));
  // Custom geometry takes the same connection sites as the rectangle, and below it the whole shape
  // as text rectangle.
  EXPECT_EQ(unscaled.connection_sites({}, 100, 50), rect.connection_sites({}, 100, 50));
  EXPECT_EQ(unscaled.text_rect({}, 200, 100), (TextRect{0, 0, 200, 100}));
  EXPECT_TRUE(unscaled.adjust_defaults().empty());
  EXPECT_TRUE(unscaled.handles({}, 200, 100).empty());

  // Each axis scales separately. Width 0 leaves x alone, while height 50 drawn at 100 doubles y,
  // so the control point (1, 2) becomes (1, 4) and the end (3, 4) becomes (3, 8).
  const Preset half{CustomPreset{{GeomPath{0, 50, true, false, {MoveTo{10, 10}, QuadTo{1, 2, 3, 4}, Close{}}}}}};
  EXPECT_EQ(half.paths({}, 200, 100),
            (std::vector<SubPath>{{true, false, {MoveTo{10, 20}, QuadTo{1, 4, 3, 8}, Close{}}, 0}}));
}

TEST(PresetOutline, ScaledPathSpaceAndFillModes) {
  const auto document = Preset{NamedPreset::FlowChartDocument}.paths({}, 216, 108);
  ASSERT_FALSE(document.empty());
  const auto cubics = all_of<CubicTo>(document[0].commands);
  ASSERT_EQ(cubics.size(), 1u);
  EXPECT_DOUBLE_EQ(cubics[0].x, 0);
  EXPECT_DOUBLE_EQ(cubics[0].y, 100.86);

  const auto home = Preset{NamedPreset::ActionButtonHome}.paths({}, 200, 100);
  ASSERT_EQ(home.size(), 5u);
  // The three filled sub-paths come first and have no stroke; the two stroked ones follow and have
  // no fill. Their order matters because the rows are compared by index.
  struct Expect {
    bool fill, stroke;
    double darken;
  } expected[] = {{true, false, 0}, {true, false, 0.2}, {true, false, 0.4}, {false, true, 0}, {false, true, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(home[i].fill, expected[i].fill) << i;
    EXPECT_EQ(home[i].stroke, expected[i].stroke) << i;
    EXPECT_EQ(home[i].darken, expected[i].darken) << i;
  }
}

TEST(PresetOutline, EllipseArcsFlattenToFourCubics) {
  const auto ellipse = Preset{NamedPreset::Ellipse}.paths({}, 200, 100);
  ASSERT_EQ(ellipse.size(), 1u);
  // An ArcTo holds the two radii, the start angle and the sweep. At 200 by 100 the radii are 100
  // and 50, and the four quarters start from the left end, at 180 degrees.
  EXPECT_EQ(all_of<ArcTo>(ellipse[0].commands),
            (std::vector<ArcTo>{{100, 50, 180, 90}, {100, 50, 270, 90}, {100, 50, 0, 90}, {100, 50, 90, 90}}));
  const auto flat = flatten(ellipse[0].commands);
  EXPECT_TRUE(all_of<ArcTo>(flat).empty());
  const auto cubics = all_of<CubicTo>(flat);
  ASSERT_EQ(cubics.size(), 4u);
  // The four quarter curves end at the top, right, bottom and left of the ellipse.
  const double ends[4][2] = {{100, 0}, {200, 50}, {100, 100}, {0, 50}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(cubics[i].x, ends[i][0], 1e-9) << i;
    EXPECT_NEAR(cubics[i].y, ends[i][1], 1e-9) << i;
  }
}

// Stretching the cloud unevenly recomputes every arc's angles; flattened, the stretched arcs must
// end where the unstretched arcs end once scaled.
TEST(PresetOutline, UnevenScaleRecomputesArcs) {
  const Preset cloud{NamedPreset::Cloud};
  // 43200 by 43200 is the cloud's own path space, so both scale factors are 1 and these arcs serve
  // as the unscaled reference.
  const auto own = cloud.paths({}, 43200, 43200);
  const auto stretched = cloud.paths({}, 200, 100);
  ASSERT_EQ(own.size(), stretched.size());
  int recomputed = 0;
  for (std::size_t p = 0; p < own.size(); ++p) {
    const auto own_arcs = all_of<ArcTo>(own[p].commands);
    const auto arcs = all_of<ArcTo>(stretched[p].commands);
    ASSERT_EQ(own_arcs.size(), arcs.size());
    // Adds one for each arc whose start angle changed. The final check needs at least one, or the
    // uneven scaling would not have been exercised.
    for (std::size_t i = 0; i < arcs.size(); ++i) recomputed += arcs[i].start_deg != own_arcs[i].start_deg;
    const auto a = all_of<CubicTo>(flatten(own[p].commands));
    const auto b = all_of<CubicTo>(flatten(stretched[p].commands));
    // A recomputed sweep must still split into as many curves as before, since the ends are paired
    // by index.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      // An end at x = 21600 must land on 21600 * 200 / 43200 = 100, and the same value for y on
      // 50.
      EXPECT_NEAR(b[i].x, a[i].x * 200 / 43200, 1e-9);
      EXPECT_NEAR(b[i].y, a[i].y * 100 / 43200, 1e-9);
    }
  }
  EXPECT_GT(recomputed, 0);
}

TEST(Flatten, SpecialSweeps) {
  // A whole turn becomes four curves and comes back to its start.
  const auto full = all_of<CubicTo>(flatten(std::vector<PathCmd>{MoveTo{20, 10}, ArcTo{10, 10, 0, 360}}));
  ASSERT_EQ(full.size(), 4u);
  EXPECT_NEAR(full[3].x, 20, 1e-9);
  EXPECT_NEAR(full[3].y, 10, 1e-9);
  const auto smiley = Preset{NamedPreset::SmileyFace}.paths({}, 200, 100);
  // Shows that a sweep of exactly 360 does occur in a real preset, so the case above is not just
  // theoretical.
  bool whole_turn = false;
  for (const auto& path : smiley) {
    for (const auto& arc : all_of<ArcTo>(path.commands)) whole_turn |= arc.sweep_deg == 360;
  }
  EXPECT_TRUE(whole_turn);

  // No sweep: one curve whose points all sit on the current point.
  const auto none = flatten(std::vector<PathCmd>{MoveTo{5, 6}, ArcTo{10, 20, 45, 0}});
  EXPECT_EQ(none, (std::vector<PathCmd>{MoveTo{5, 6}, CubicTo{5, 6, 5, 6, 5, 6}}));

  // Before any move the arc starts at (0, 0): from direction 180 a quarter turn clockwise to 270.
  const auto first = all_of<CubicTo>(flatten(std::vector<PathCmd>{ArcTo{10, 10, 180, 90}}));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0].x, 10, 1e-9);
  EXPECT_NEAR(first[0].y, -10, 1e-9);

  // A counter-clockwise half turn after a close continues from the figure's start.
  const auto back =
      all_of<CubicTo>(flatten(std::vector<PathCmd>{MoveTo{0, 0}, LineTo{50, 50}, Close{}, ArcTo{10, 10, 180, -180}}));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_NEAR(back[1].x, 20, 1e-9);
  EXPECT_NEAR(back[1].y, 0, 1e-9);
}

TEST(PresetOutline, SitesAndDefaults) {
  const auto sites = Preset{NamedPreset::CurvedLeftArrow}.connection_sites({}, 200, 100);
  ASSERT_GE(sites.size(), 3u);
  EXPECT_EQ(sites[2].angle_deg, 0);
  // Site angles are brought into the range from 0 up to but not including 360.
  for (const Site& s : Preset{NamedPreset::Star5}.connection_sites({}, 200, 100)) {
    EXPECT_GE(s.angle_deg, 0);
    EXPECT_LT(s.angle_deg, 360);
  }

  // The default is the raw number from the definition, not scaled to any shape size.
  const auto defaults = Preset{NamedPreset::RoundRect}.adjust_defaults();
  ASSERT_EQ(defaults.size(), 1u);
  EXPECT_EQ(defaults[0].name, "adj");
  EXPECT_EQ(defaults[0].value, 16667);
  EXPECT_TRUE(Preset{CustomPreset{}}.adjust_defaults().empty());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
