/*
 * Pins down the JSON form of font schemes and font faces: the exact text written, and the exact
 * message when reading fails. Most reads go through `read_both`, whose result is compared with an
 * expected value or queried for its error. Written keys have a fixed order, while reading takes
 * them in another order and ignores unknown ones. The last test ties the default theme to the
 * default font and color schemes.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core_model/font_face.hpp"
#include "core_model/font_scheme.hpp"
#include "core_model/theme.hpp"
#include "read_both.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::font;

TEST(FontScheme, DefaultJsonByteForByte) {
  const FontScheme office;
  const std::string text = json::to_text(office);
  EXPECT_EQ(text, R"({"name":"Office","majorLatin":"Calibri Light","minorLatin":"Calibri","majorEastAsian":"",)"
                  R"("minorEastAsian":"","majorComplexScript":"","minorComplexScript":""})");
  EXPECT_EQ(read_both<FontScheme>(text), office);
  // Dropping the last character removes the closing brace, so one more key can be appended; an
  // unknown key must not change the result.
  auto extra = read_both<FontScheme>(text.substr(0, text.size() - 1) + R"(,"script":"Latn"})");
  EXPECT_EQ(extra, office);
}

TEST(FontScheme, EveryKeyIsRequired) {
  const std::string text = json::to_text(FontScheme{});
  for (std::string_view key : {"name", "majorLatin", "minorLatin", "majorEastAsian", "minorEastAsian",
                               "majorComplexScript", "minorComplexScript"}) {
    // Parsed afresh for each key, so exactly one key is missing and the message can name only that
    // one.
    json::Value held = *json::parse(text, 128);
    auto& members = held.as_object();
    std::erase_if(members, [&](const auto& m) { return m.first == key; });
    auto r = json::from_value<FontScheme>(held);
    ASSERT_FALSE(r) << key;
    EXPECT_EQ(r.error().message(), "missing field `" + std::string(key) + "`");
  }
}

TEST(FontFaceJson, ReadsAndWrites) {
  // The first case puts `value` ahead of `kind`, so the reader cannot interpret the value as it
  // arrives. An empty name is still a valid named font.
  struct Case {
    std::string_view text;
    FontFace expected;
  } cases[] = {
      {R"({"value":"minorLatin","kind":"theme"})", FontFace::theme(ThemeFontSlot::MinorLatin)},
      {R"({"kind":"named","value":""})", FontFace::named("")},
      {R"({"kind":"named","value":"Arial","size":3})", FontFace::named("Arial")},
  };
  for (const auto& c : cases) EXPECT_EQ(read_both<FontFace>(c.text), c.expected) << c.text;
  EXPECT_EQ(json::to_text(FontFace::named("Arial")), R"({"kind":"named","value":"Arial"})");
  EXPECT_EQ(json::to_text(FontFace::theme(ThemeFontSlot::MajorLatin)), R"({"kind":"theme","value":"majorLatin"})");
  EXPECT_EQ(json::to_text(FontFace::theme(ThemeFontSlot::MinorComplexScript)),
            R"({"kind":"theme","value":"minorComplexScript"})");
}

TEST(FontFaceJson, Refuses) {
  // A repeated `kind` is an error even when both say the same.
  struct Case {
    std::string_view text;
    std::string_view message;
  } cases[] = {
      {R"({"kind":"named"})", "missing field `value`"},
      {R"({"kind":"theme"})", "missing field `value`"},
      {R"({"value":"Arial"})", "missing field `kind`"},
      {R"({"kind":"named","value":"Arial","kind":"named"})", "duplicate field `kind`"},
      {R"({"kind":"system","value":"Arial"})", "unknown variant `system`, expected `named` or `theme`"},
      {R"({"kind":"theme","value":"Arial"})",
       "unknown variant `Arial`, expected one of `majorLatin`, `minorLatin`, `majorEastAsian`, `minorEastAsian`, "
       "`majorComplexScript`, `minorComplexScript`"},
  };
  for (const auto& c : cases) {
    auto r = read_both<FontFace>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
  // Only the refusal is checked here, not its wording.
  EXPECT_FALSE(read_both<FontFace>(R"({"kind":"named","value":5})"));
}

TEST(CoreTheme, DefaultIsOffice) {
  const core_model::theme::Theme theme;
  EXPECT_EQ(theme.name, "Office");
  EXPECT_EQ(theme.colors, core_model::color::ColorScheme{});
  EXPECT_EQ(theme.colors.name, "Office");
  EXPECT_EQ(theme.fonts, FontScheme{});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
