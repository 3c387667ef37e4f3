/*
 * Holds the built-in office format scheme to exact values and checks how any scheme is read,
 * written and compared. The first test compares style lists piece by piece, partly as JSON text
 * and partly as modifier lists pulled out of gradient stops. The others send the office scheme
 * through text and back, make small edits that must break equality, and run a table of accepted
 * and refused JSON built around an empty scheme.
 */
#include "model_prisk/theme/format_scheme.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::theme::ColorMod;
using model_prisk::theme::FormatScheme;
using model_prisk::theme::Gradient;
using model_prisk::theme::StyleColor;
using model_prisk::theme::StyleFill;
using prisk_test::expect_reads;
using K = model_prisk::theme::ColorModKind;

// Each part is given explicitly because a default-constructed FormatScheme equals the office
// scheme, not an empty one.
const FormatScheme kEmpty{"", {}, {}, {}, {}};

// Gives an empty list when the fill is not a gradient or has no such stop, so a wrong shape shows
// up as a failed comparison against the expected modifiers instead of an access out of range.
std::vector<ColorMod> stop_mods(const StyleFill& fill, std::size_t stop) {
  const auto* g = std::get_if<Gradient>(&fill);
  if (g == nullptr || stop >= g->stops.size()) return {};
  return g->stops[stop].color.mods;
}

TEST(FormatSchemeOffice, WritesTheDefaultStyles) {
  const FormatScheme office = FormatScheme::office();
  EXPECT_EQ(office, FormatScheme{});
  EXPECT_EQ(office.name, "Office");
  // The size checks are ASSERTs because the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(office.fill_styles.size(), 3u);
  ASSERT_EQ(office.line_styles.size(), 3u);
  ASSERT_EQ(office.effect_styles.size(), 3u);
  ASSERT_EQ(office.bg_fill_styles.size(), 3u);

  EXPECT_EQ(json::to_text(office.line_styles[0]),
            R"({"width":6350,"fill":{"kind":"solid","value":{"base":{"kind":"placeholder"}}},"dash":"solid"})");
  EXPECT_EQ(office.line_styles[1].width, 12700);
  EXPECT_EQ(office.line_styles[2].width, 19050);
  EXPECT_EQ(json::to_text(office.effect_styles[0]), "{}");
  EXPECT_EQ(json::to_text(office.effect_styles[1]), "{}");
  EXPECT_EQ(
      json::to_text(office.effect_styles[2]),
      R"({"shadow":{"blur":57150,"distance":19050,"directionDeg":90.0,"color":{"base":{"kind":"rgb","value":"000000"},)"
      R"("mods":[{"kind":"alpha","value":63000}]}}})");

  EXPECT_EQ(office.fill_styles[0], StyleFill{StyleColor::placeholder()});
  // Vectors compare element by element, so the order of the modifiers is checked along with their
  // values: the same three in another order would fail.
  EXPECT_EQ(stop_mods(office.fill_styles[1], 0),
            (std::vector<ColorMod>{{K::LumMod, 110000}, {K::SatMod, 105000}, {K::Tint, 67000}}));
  EXPECT_EQ(stop_mods(office.fill_styles[2], 1),
            (std::vector<ColorMod>{{K::SatMod, 110000}, {K::LumMod, 100000}, {K::Shade, 100000}}));
  EXPECT_EQ(json::to_text(office.bg_fill_styles[1]),
            R"({"kind":"solid","value":{"base":{"kind":"placeholder"},"mods":[{"kind":"tint","value":95000},)"
            R"({"kind":"satMod","value":170000}]}})");
  EXPECT_EQ(stop_mods(office.bg_fill_styles[2], 0),
            (std::vector<ColorMod>{{K::Tint, 93000}, {K::SatMod, 150000}, {K::Shade, 98000}, {K::LumMod, 102000}}));
  EXPECT_EQ(stop_mods(office.bg_fill_styles[2], 2), (std::vector<ColorMod>{{K::Shade, 63000}, {K::SatMod, 120000}}));
  const auto* grad = std::get_if<Gradient>(&office.bg_fill_styles[2]);
  ASSERT_NE(grad, nullptr);
  ASSERT_EQ(grad->stops.size(), 3u);
  EXPECT_EQ(grad->stops[1].pos, 0.5);
  EXPECT_EQ(grad->angle_deg, 90);
  EXPECT_TRUE(grad->rotate_with_shape);
}

TEST(FormatSchemeOffice, SurvivesARoundTrip) {
  const std::string text = json::to_text(FormatScheme::office());
  EXPECT_TRUE(text.starts_with(R"({"name":"Office","fillStyles":[{"kind":"solid")")) << text;
  auto back = json::from_text<FormatScheme>(text);
  ASSERT_TRUE(back.has_value()) << back.error().text();
  EXPECT_EQ(*back, FormatScheme::office());
  // Writing the value again must give identical text, which also catches a difference in the
  // written form that operator== would not see.
  EXPECT_EQ(json::to_text(*back), text);
}

TEST(FormatScheme, OneChangedModifierMakesItUnequal) {
  FormatScheme changed = FormatScheme::office();
  // A difference of 1 in a single modifier, nested inside a stop of a gradient, must reach the
  // scheme's own equality. std::get throws if this fill is no longer a gradient.
  std::get<Gradient>(changed.fill_styles[1]).stops[2].color.mods[0].value += 1;
  EXPECT_NE(changed, FormatScheme::office());
  FormatScheme reordered = FormatScheme::office();
  // Swaps the 6350 and 19050 wide lines: the same styles in another order make a different scheme.
  std::swap(reordered.line_styles[0], reordered.line_styles[2]);
  EXPECT_NE(reordered, FormatScheme::office());
}

TEST(FormatSchemeJson, ReadingRules) {
  constexpr const char* kEmptyJson =
      R"({"name":"","fillStyles":[],"lineStyles":[],"effectStyles":[],"bgFillStyles":[]})";
  // Key order is free and the unknown v is skipped, while a missing or repeated name fails. A null
  // list is not taken as an empty one, and one bad element, here a solid fill without its value,
  // fails the whole scheme. The array form needs exactly five elements.
  expect_reads<FormatScheme>({
      {kEmptyJson, kEmpty},
      {R"({"bgFillStyles":[],"effectStyles":[],"lineStyles":[],"fillStyles":[],"name":"","v":2})", kEmpty},
      {R"(["",[],[],[],[]])", kEmpty},
      {R"({"name":"","fillStyles":[],"lineStyles":[],"effectStyles":[]})", std::nullopt},
      {R"({"fillStyles":[],"lineStyles":[],"effectStyles":[],"bgFillStyles":[]})", std::nullopt},
      {R"({"name":"","name":"","fillStyles":[],"lineStyles":[],"effectStyles":[],"bgFillStyles":[]})", std::nullopt},
      {R"({"name":"","fillStyles":[{"kind":"solid"}],"lineStyles":[],"effectStyles":[],"bgFillStyles":[]})",
       std::nullopt},
      {R"({"name":"","fillStyles":null,"lineStyles":[],"effectStyles":[],"bgFillStyles":[]})", std::nullopt},
      {R"(["",[],[],[]])", std::nullopt},
      {R"(["",[],[],[],[],[]])", std::nullopt},
      {R"("Office")", std::nullopt},
  });
  // Empty lists are written out rather than left off; the table above shows that a scheme lacking
  // bgFillStyles could not be read back.
  EXPECT_EQ(json::to_text(kEmpty), kEmptyJson);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
