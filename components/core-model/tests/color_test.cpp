#include "core_model/color.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "read_both.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::color;

Rgb hex(std::string_view text) { return *Rgb::from_hex(text); }

TEST(ApplyTint, MovesLightness) {
  struct Case {
    std::string_view base;
    double tint;
    std::string_view expected;
  } cases[] = {
      {"4472C4", 0.4, "8FAADC"},
      {"4472C4", 0.8, "DAE3F3"},
      {"4472C4", -0.25, "2F5597"},
      {"4472C4", -0.5, "203864"},
      {"ED7D31", 0.6, "F8CBAD"},
      // Lightness 0.5 of a grey is 127.5, which rounds up.
      {"000000", 0.5, "808080"},
      {"FFFFFF", -0.5, "808080"},
      {"4472C4", 1, "FFFFFF"},
      {"4472C4", -1, "000000"},
      {"4472C4", 2, "FFFFFF"},
      {"ED7D31", -3, "000000"},
      {"4472C4", 0, "4472C4"},
      {"4472C4", -0.0, "4472C4"},
      {"4472C4", std::numeric_limits<double>::quiet_NaN(), "4472C4"},
      {"4472C4", std::numeric_limits<double>::infinity(), "FFFFFF"},
      // Hues on each branch and across the wrap-around of red.
      {"FF0000", 0.5, "FF8080"},
      {"00FF00", -0.5, "008000"},
      {"0000FF", 0.25, "4040FF"},
      {"FF0080", -0.5, "800040"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(apply_tint(hex(c.base), c.tint).to_hex(), c.expected) << c.base << " " << c.tint;
}

TEST(ApplyTint, GreyStaysGrey) {
  for (double tint : {-0.9, -0.3, 0.1, 0.45, 0.77})
    for (std::uint8_t v : {0, 17, 128, 200, 255}) {
      Rgb out = apply_tint(Rgb{v, v, v}, tint);
      EXPECT_TRUE(out.r == out.g && out.g == out.b) << int(v) << " " << tint;
    }
}

// DrawingML's a:tint: the colour mixed with white in linear light. 4472C4 at 40 % and 20 % gives
// the band and table colours of the Medium Style 2 - Accent 1 table.
TEST(MixWhite, MixesInLinearLight) {
  struct Case {
    std::string_view base;
    double tint;
    std::string_view expected;
  };
  const Case cases[] = {
      {"4472C4", 0.6, "CFD5EA"},
      {"4472C4", 0.8, "E9EBF5"},
      {"000000", 0.6, "CBCBCB"},
      {"1F3864", 0.8, "E7E8EA"},
      {"4472C4", 1, "FFFFFF"},
      {"4472C4", 3, "FFFFFF"},
      {"4472C4", 0, "4472C4"},
      // Not a lightening: as apply_tint.
      {"4472C4", -0.25, "2F5597"},
  };
  for (const auto& c : cases) EXPECT_EQ(mix_white(hex(c.base), c.tint).to_hex(), c.expected) << c.base << " " << c.tint;
  EXPECT_EQ(mix_white(hex("4472C4"), std::nan("")).to_hex(), "4472C4");
}

TEST(ThemeColorSlot, FromOoxmlName) {
  struct Case {
    std::string_view name;
    std::optional<ThemeColorSlot> expected;
  } cases[] = {
      {"dk1", ThemeColorSlot::Dark1},
      {"tx1", ThemeColorSlot::Dark1},
      {"lt1", ThemeColorSlot::Light1},
      {"bg1", ThemeColorSlot::Light1},
      {"tx2", ThemeColorSlot::Dark2},
      {"bg2", ThemeColorSlot::Light2},
      {"accent6", ThemeColorSlot::Accent6},
      {"hlink", ThemeColorSlot::Hyperlink},
      {"folHlink", ThemeColorSlot::FollowedHyperlink},
      {"phClr", std::nullopt},
      {"dk3", std::nullopt},
      {"DK1", std::nullopt},
      {"Accent1", std::nullopt},
      {"accent10", std::nullopt},
      {" dk1", std::nullopt},
      {"dark1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(theme_color_slot_from_ooxml_name(c.name), c.expected) << c.name;
}

TEST(ColorResolve, ByCase) {
  const ColorScheme scheme;
  const Rgb automatic{1, 2, 3};
  EXPECT_EQ(Color(ThemeColor{ThemeColorSlot::Accent1, 0}).resolve(scheme, automatic), hex("4472C4"));
  EXPECT_EQ(Color(ThemeColor{ThemeColorSlot::Accent1, 0.4}).resolve(scheme, automatic), hex("8FAADC"));
  EXPECT_EQ(Color(ThemeColor{ThemeColorSlot::Accent1, 0.6, true}).resolve(scheme, automatic), hex("CFD5EA"));
  EXPECT_EQ(Color(ThemeColor{ThemeColorSlot::FollowedHyperlink, 0}).resolve(scheme, automatic), hex("954F72"));
  EXPECT_EQ(Color(hex("123456")).resolve(scheme, automatic), hex("123456"));
  ColorScheme other;
  other.colors.fill(Rgb{9, 9, 9});
  EXPECT_EQ(Color(AutoColor{}).resolve(scheme, automatic), automatic);
  EXPECT_EQ(Color(AutoColor{}).resolve(other, automatic), automatic);
}

TEST(ColorEquality, ByCaseAndTintAsNumber) {
  const Color accent0{ThemeColor{ThemeColorSlot::Accent1, 0}};
  EXPECT_EQ(accent0, (Color{ThemeColor{ThemeColorSlot::Accent1, -0.0}}));
  EXPECT_NE(accent0, Color(hex("4472C4")));
  EXPECT_NE(accent0, (Color{ThemeColor{ThemeColorSlot::Accent2, 0}}));
  EXPECT_NE(accent0, (Color{ThemeColor{ThemeColorSlot::Accent1, 0.1}}));
  const Color nan{ThemeColor{ThemeColorSlot::Accent1, std::nan("")}};
  EXPECT_NE(nan, nan);
  EXPECT_EQ(Color(AutoColor{}), Color(AutoColor{}));
}

TEST(ColorJson, Reads) {
  struct Case {
    std::string_view text;
    Color expected;
  } cases[] = {
      {R"({"kind":"auto"})", AutoColor{}},
      {R"({"kind":"auto","value":null})", AutoColor{}},
      {R"({"value":null,"kind":"auto"})", AutoColor{}},
      {R"({"kind":"rgb","value":"#4472c4"})", hex("4472C4")},
      {R"({"value":"4472C4","kind":"rgb"})", hex("4472C4")},
      {R"({"kind":"theme","value":{"slot":"accent1","tint":0}})", ThemeColor{ThemeColorSlot::Accent1, 0}},
      {R"({"value":{"tint":-0.25,"slot":"dark2","x":1},"kind":"theme","extra":[1]})",
       ThemeColor{ThemeColorSlot::Dark2, -0.25}},
      {R"({"kind":"theme","value":{"slot":"followedHyperlink","tint":2}})",
       ThemeColor{ThemeColorSlot::FollowedHyperlink, 2}},
      {R"({"kind":"theme","value":{"slot":"dark1","tint":0.8,"whiteMix":true}})",
       ThemeColor{ThemeColorSlot::Dark1, 0.8, true}},
      {R"({"kind":"theme","value":["dark1",0.8]})", ThemeColor{ThemeColorSlot::Dark1, 0.8}},
  };
  for (const auto& c : cases) {
    auto r = read_both<Color>(c.text);
    ASSERT_TRUE(r) << c.text << ": " << r.error().text();
    EXPECT_EQ(*r, c.expected) << c.text;
  }
}

TEST(ColorJson, Refuses) {
  struct Case {
    std::string_view text;
    std::string_view message;
  } cases[] = {
      {R"({"kind":"rgb"})", "missing field `value`"},
      {R"({"kind":"theme","value":{"slot":"accent1"}})", "missing field `tint`"},
      {R"({"value":"FFFFFF"})", "missing field `kind`"},
      {R"({"kind":"rgb","value":"FFF"})", R"(invalid hex color length 3 in "FFF": expected 6 or 8 hex digits)"},
      {R"({"value":"FFF","kind":"rgb"})", R"(invalid hex color length 3 in "FFF": expected 6 or 8 hex digits)"},
      {R"({"kind":"Rgb","value":"FFFFFF"})", "unknown variant `Rgb`, expected one of `auto`, `rgb`, `theme`"},
      {R"({"kind":"rgb","kind":"rgb","value":"FFFFFF"})", "duplicate field `kind`"},
      {R"({"kind":"theme","value":{"slot":"accent1","tint":0,"tint":1}})", "duplicate field `tint`"},
      {R"({"kind":"theme","value":"accent1"})",
       R"(invalid type: string "accent1", expected struct variant Color::Theme)"},
      {R"({"kind":"theme","value":{"slot":"tx1","tint":0}})",
       "unknown variant `tx1`, expected one of `dark1`, `light1`, `dark2`, `light2`, `accent1`, `accent2`, "
       "`accent3`, `accent4`, `accent5`, `accent6`, `hyperlink`, `followedHyperlink`"},
  };
  for (const auto& c : cases) {
    auto r = read_both<Color>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
}

TEST(ColorJson, Writes) {
  EXPECT_EQ(json::to_text(Color(AutoColor{})), R"({"kind":"auto"})");
  EXPECT_EQ(json::to_text(Color(hex("4472c4"))), R"({"kind":"rgb","value":"4472C4"})");
  const Color integer_tint = *read_both<Color>(R"({"kind":"theme","value":{"slot":"accent1","tint":0}})");
  EXPECT_EQ(json::to_text(integer_tint), R"({"kind":"theme","value":{"slot":"accent1","tint":0.0}})");
  EXPECT_EQ(json::to_text(Color(ThemeColor{ThemeColorSlot::Light2, -0.5})),
            R"({"kind":"theme","value":{"slot":"light2","tint":-0.5}})");
  EXPECT_EQ(json::to_text(Color(ThemeColor{ThemeColorSlot::Dark1, 0.8, true})),
            R"({"kind":"theme","value":{"slot":"dark1","tint":0.8,"whiteMix":true}})");
}

TEST(ColorSchemeJson, DefaultRoundTripsAndCountIsExact) {
  const ColorScheme office;
  EXPECT_EQ(office.name, "Office");
  const std::string text = json::to_text(office);
  EXPECT_EQ(text, R"({"name":"Office","colors":["000000","FFFFFF","44546A","E7E6E6","4472C4","ED7D31","A5A5A5",)"
                  R"("FFC000","5B9BD5","70AD47","0563C1","954F72"]})");
  EXPECT_EQ(read_both<ColorScheme>(text), office);

  const std::string eleven = R"({"name":"X","colors":["000000","FFFFFF","44546A","E7E6E6","4472C4","ED7D31",)"
                             R"("A5A5A5","FFC000","5B9BD5","70AD47","0563C1"]})";
  auto r11 = read_both<ColorScheme>(eleven);
  ASSERT_FALSE(r11);
  EXPECT_EQ(r11.error().message(), "invalid length 11, expected an array of length 12");
  std::string thirteen = text;
  thirteen.insert(thirteen.find("]"), R"(,"000000")");
  auto r13 = read_both<ColorScheme>(thirteen);
  ASSERT_FALSE(r13);
  EXPECT_EQ(r13.error().message(), "invalid length 13, expected an array of length 12");
  EXPECT_FALSE(read_both<ColorScheme>(R"({"name":"X"})"));
  EXPECT_FALSE(read_both<ColorScheme>(R"({"colors":[]})"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
