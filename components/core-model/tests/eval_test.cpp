#include "core_model/geometry/presets/eval.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core_model/geometry/presets/defs.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::Adjusts;
using core_model::geometry::presets::Def;
using core_model::geometry::presets::Eval;
namespace presets = core_model::geometry::presets;

const Def& must_def(std::string_view name) {
  const Def* d = presets::def(name);
  EXPECT_NE(d, nullptr) << name;
  return *d;
}

TEST(Eval, RoundRectGuides) {
  const Def& d = must_def("roundRect");
  const Eval e = Eval::create(d, {}, 200, 100);
  EXPECT_EQ(e.val("a"), 16667);
  EXPECT_DOUBLE_EQ(e.val("x1"), 100.0 * 16667 / 100000);
  EXPECT_DOUBLE_EQ(e.val("il"), e.val("x1") * 29289 / 100000);
  EXPECT_EQ(Eval::create(d, {{"adj", 80000}}, 200, 100).val("a"), 50000);
  EXPECT_EQ(Eval::create(d, {{"adj", -5}}, 200, 100).val("a"), 0);
  EXPECT_EQ(Eval::create(d, {{"adj9", 1}}, 200, 100).val("a"), 16667);
  EXPECT_EQ(Eval::create(d, {{"adj", 1}}, 200, 100, Eval::Override{"adj", 30000}).val("a"), 30000);
}

TEST(Eval, EllipseAndDegenerateSizes) {
  const Eval e = Eval::create(must_def("ellipse"), {}, 200, 100);
  EXPECT_DOUBLE_EQ(e.val("idx"), 100 * std::cos(45 * 0.017453292519943295));
  EXPECT_DOUBLE_EQ(e.val("il"), 100 - e.val("idx"));

  const Eval thin = Eval::create(must_def("rightArrow"), {}, 0, 100);
  EXPECT_EQ(thin.val("ss"), 0);
  EXPECT_EQ(thin.val("maxAdj2"), 0) << "a zero divisor gives 0";
}

// The built-in names and numbers, at w 200 and h 100.
TEST(Eval, Tokens) {
  static constexpr std::string_view text[] = {"@t\nv adj 7\ng later +- next 0 0\ng next val 5\n"};
  const auto map = presets::parse_defs(text);
  const Eval e = Eval::create(map.at("t"), {}, 200, 100);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::string_view token;
    double value;
  } cases[] = {
      {"w", 200},         {"r", 200},         {"h", 100},        {"b", 100},
      {"l", 0},           {"t", 0},           {"hc", 100},       {"vc", 50},
      {"ss", 100},        {"ls", 200},        {"cd2", 10800000}, {"cd4", 5400000},
      {"cd8", 2700000},   {"3cd4", 16200000}, {"3cd8", 8100000}, {"5cd8", 13500000},
      {"7cd8", 18900000}, {"cd3", 0},         {"cd6", 0},        {"wd2", 100},
      {"hd4", 25},        {"ssd8", 12.5},     {"wd32", 6.25},    {"wd", 0},
      {"ssd", 0},         {"wdx", 0},         {"21600", 21600},  {"-5400000", -5400000},
      {"+3", 3},          {"1.5e2", 150},     {"adj", 7},        {"next", 5},
      {"later", 0},       {"nope", 0},        {"", 0},           {"W", 0},
      {"inf", 0},         {"nan", 0},         {"+-1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(e.val(c.token), c.value) << c.token;
  EXPECT_EQ(e.val("wd0"), std::numeric_limits<double>::infinity());

  const Eval odd = Eval::create(map.at("t"), {}, nan, 100);
  EXPECT_EQ(odd.val("ss"), 100) << "a size that is no number is left out";
  EXPECT_EQ(odd.val("ls"), 100);
}

struct FormulaCase {
  std::string_view formula;
  double expected;
};

// Each formula as the guide "g f ..." of a one-entry table, at w 200 and h 100.
TEST(Eval, Formulas) {
  const FormulaCase cases[] = {
      {"val 5", 5},
      {"abs -3", 3},
      {"sqrt 16", 4},
      {"sqrt -4", 0},
      {"+- 1 2 4", -1},
      {"+- 1 2 4 9", -1},
      {"*/ 6 4 3", 8},
      {"*/ 6 4 0", 0},
      {"*/ 6 4", 0},
      {"+/ 6 4 2", 5},
      {"+/ 6 4 0", 0},
      {"?: 1 2 3", 2},
      {"?: 0 2 3", 3},
      {"?: -1 2 3", 3},
      {"pin 0 -5 10", 0},
      {"pin 0 5 10", 5},
      {"pin 0 50 10", 10},
      {"pin 20 5 10", 20},
      {"min 3 -2", -2},
      {"max 3 -2", 3},
      {"mod 3 4 12", 13},
      {"sin 10 5400000", 10},
      {"cos 10 10800000", -10},
      {"tan 10 2700000", 10 * std::tan(45 * 0.017453292519943295)},
      {"at2 1 1", 2700000},
      {"at2 0 0", 0},
      {"at2 -1 0", 10800000},
      {"at2 0 -1", -5400000},
      {"cat2 10 1 1", 10 * std::cos(std::atan2(1.0, 1.0))},
      {"sat2 10 1 1", 10 * std::sin(std::atan2(1.0, 1.0))},
      {"bogus 1 2 3", 0},
      {"VAL 1", 0},
      {"val", 0},
      {"+- w h", 300},
  };
  for (const auto& c : cases) {
    const std::string text = "@t\ng f " + std::string(c.formula) + "\n";
    const std::string_view texts[] = {text};
    const auto map = presets::parse_defs(texts);
    const double got = Eval::create(map.at("t"), {}, 200, 100).val("f");
    if (c.formula.starts_with("tan") || c.formula.starts_with("cos") || c.formula.starts_with("at2 1")) {
      EXPECT_NEAR(got, c.expected, 1e-6) << c.formula;
    } else {
      EXPECT_DOUBLE_EQ(got, c.expected) << c.formula;
    }
  }
}

// Moving one adjust on top of an evaluation reruns only the guides that follow from it; every slot
// must then hold what a fresh evaluation with that adjust overridden gives, bit for bit, however
// often it was moved before.
void expect_vary_matches_fresh(const Def& d, std::string_view entry) {
  const Eval base = Eval::create(d, {}, 200, 100);
  for (const auto& adjust : d.adjusts) {
    const auto* variation = base.program().variation(adjust.name);
    ASSERT_NE(variation, nullptr) << entry << " " << adjust.name;
    Eval moved = base;  // moved again and again, as handle sampling does
    for (const std::int64_t value : {-60000, 0, 12345, 50000, 150000}) {
      moved.vary(*variation, static_cast<double>(value));
      const Eval fresh = Eval::create(d, {}, 200, 100, Eval::Override{adjust.name, value});
      for (const auto& [name, slot] : base.program().names) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(moved.val(name)), std::bit_cast<std::uint64_t>(fresh.val(name)))
            << entry << ": " << adjust.name << " = " << value << ", " << name;
      }
    }
  }
}

TEST(Eval, VaryingAnAdjustEqualsAFreshEvaluation) {
  for (const auto& [name, d] : presets::defs()) expect_vary_matches_fresh(d, name);

  // A name set twice: the later line wins again after a rerun, and a guide between the two sees
  // the earlier one; a guide that names an adjust reads it after the move.
  static constexpr std::string_view text[] = {
      "@t\nv adj 5\nv other 1\ng a +- adj 1 0\ng b */ a 2 1\ng a val 7\ng c +- a other 0\ng d val adj\n",
      // b reads the first a, set by no guide that follows adj, before the second a is set from adj.
      "@u\nv adj 5\ng a val 7\ng b +- a adj 0\ng a +- adj 1 0\n"};
  const auto map = presets::parse_defs(text);
  expect_vary_matches_fresh(map.at("t"), "t");
  expect_vary_matches_fresh(map.at("u"), "u");
  Eval moved = Eval::create(map.at("t"), {}, 200, 100);
  moved.vary(*moved.program().variation("adj"), 10);
  EXPECT_EQ(moved.val("b"), 22);
  EXPECT_EQ(moved.val("a"), 7);
  EXPECT_EQ(moved.val("c"), 8);
  EXPECT_EQ(moved.val("d"), 10);
  EXPECT_EQ(moved.program().variation("a"), nullptr) << "a guide is no adjust";
}

TEST(Eval, UnknownAngleNameOfCurvedLeftArrowSite) {
  const Def& d = must_def("curvedLeftArrow");
  ASSERT_GE(d.sites.size(), 3u);
  EXPECT_EQ(d.sites[2][0], "cd3");
  EXPECT_EQ(Eval::create(d, {}, 200, 100).val(d.sites[2][0]), 0);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
