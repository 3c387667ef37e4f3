/*
 * Covers the colour type's hex and JSON forms, plus the JSON form of the Emu length unit. Hex
 * parsing accepts several spellings and formatting produces a single one, so reading and then
 * writing normalises a colour. The JSON reader applies the same hex parser, and its errors carry
 * the parser's message followed by a position. Refused inputs are compared both as error values
 * and as complete messages.
 */
#include "core_model/rgb.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core_model/units.hpp"
#include "read_both.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::ColorParseError;
using core_model::color::Rgb;

TEST(RgbHex, FormatsSixUpperCaseDigits) {
  // Each channel always takes two digits, so 0 becomes 00 and 10 becomes 0A.
  EXPECT_EQ((Rgb{0, 10, 255}).to_hex(), "000AFF");
  EXPECT_EQ((Rgb{68, 114, 196}).to_hex(), "4472C4");
  // The counter is an int because an 8-bit one would wrap at 255 and never end the loop. Each of
  // the three channel formulas runs through all 256 byte values in a different order, so swapped
  // channels would show up.
  for (int v = 0; v < 256; ++v) {
    const auto c = static_cast<std::uint8_t>(v);
    const Rgb rgb{c, static_cast<std::uint8_t>(255 - c), static_cast<std::uint8_t>(c ^ 0x5A)};
    EXPECT_EQ(Rgb::from_hex(rgb.to_hex()), rgb);
  }
}

TEST(RgbHex, Parses) {
  struct Case {
    std::string_view text;
    Rgb expected;
  } cases[] = {
      {"#4472c4", {68, 114, 196}}, {"4472C4", {68, 114, 196}},       {"ff4472c4", {68, 114, 196}},
      {"80FF0000", {255, 0, 0}},   {"4472C4FF", {0x72, 0xC4, 0xFF}}, {"#AbCdEf", {0xAB, 0xCD, 0xEF}},
  };
  for (const auto& c : cases) EXPECT_EQ(Rgb::from_hex(c.text), c.expected) << c.text;
}

TEST(RgbHex, RefusesWithMessages) {
  struct Case {
    std::string_view text;
    ColorParseError expected;
    std::string_view message;
  } cases[] = {
      {"", ColorParseError::invalid_length("", 0), R"(invalid hex color length 0 in "": expected 6 or 8 hex digits)"},
      {"#", ColorParseError::invalid_length("#", 0),
       R"(invalid hex color length 0 in "#": expected 6 or 8 hex digits)"},
      {"FFF", ColorParseError::invalid_length("FFF", 3),
       R"(invalid hex color length 3 in "FFF": expected 6 or 8 hex digits)"},
      {"1234567", ColorParseError::invalid_length("1234567", 7),
       R"(invalid hex color length 7 in "1234567": expected 6 or 8 hex digits)"},
      {"#1234", ColorParseError::invalid_length("#1234", 4),
       R"(invalid hex color length 4 in "#1234": expected 6 or 8 hex digits)"},
      // Characters are checked over the whole text before its length.
      {"12G456", ColorParseError::invalid_character("12G456"), R"(invalid character in hex color "12G456")"},
      {"12G", ColorParseError::invalid_character("12G"), R"(invalid character in hex color "12G")"},
      {"##FFFFFF", ColorParseError::invalid_character("##FFFFFF"), R"(invalid character in hex color "##FFFFFF")"},
      {"0xFFFFFF", ColorParseError::invalid_character("0xFFFFFF"), R"(invalid character in hex color "0xFFFFFF")"},
      {" FFFFFF", ColorParseError::invalid_character(" FFFFFF"), R"(invalid character in hex color " FFFFFF")"},
      {"FFFFFF ", ColorParseError::invalid_character("FFFFFF "), R"(invalid character in hex color "FFFFFF ")"},
      {"-12345", ColorParseError::invalid_character("-12345"), R"(invalid character in hex color "-12345")"},
      {"FF\"FF\\", ColorParseError::invalid_character("FF\"FF\\"), R"(invalid character in hex color "FF\"FF\\")"},
      {"ÄBCDEF", ColorParseError::invalid_character("ÄBCDEF"), R"(invalid character in hex color "ÄBCDEF")"},
  };
  for (const auto& c : cases) {
    auto r = Rgb::from_hex(c.text);
    // Stops before error() is read, which requires that the parse really failed.
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error(), c.expected) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
}

TEST(RgbJson, ReadsAnyParsableFormAndWritesCanonical) {
  EXPECT_EQ(read_both<Rgb>(R"("#ABCDEF")"), (Rgb{0xAB, 0xCD, 0xEF}));
  // The written form has upper-case digits and no `#`, whichever spelling was read.
  EXPECT_EQ(json::to_text(Rgb{0xAB, 0xCD, 0xEF}), R"("ABCDEF")");
  EXPECT_EQ(read_both<Rgb>(R"("ff4472c4")"), (Rgb{68, 114, 196}));
}

TEST(RgbJson, RefusesBadTextsAndOtherTypes) {
  auto bad = read_both<Rgb>(R"("FFF")");
  ASSERT_FALSE(bad);
  // message() is the colour parser's own sentence, while text() adds the place in the JSON after
  // it.
  EXPECT_EQ(bad.error().message(), R"(invalid hex color length 3 in "FFF": expected 6 or 8 hex digits)");
  EXPECT_TRUE(bad.error().text().starts_with(bad.error().message() + " at line 1"));
  // A bare number is refused even if its digits would look like hex; a colour has to be a JSON
  // string.
  for (std::string_view text : {"4472", "null", "[1,2,3]", "{}"}) EXPECT_FALSE(read_both<Rgb>(text)) << text;
}

TEST(EmuJson, IsAPlainSignedInteger) {
  using core_model::units::Emu;
  EXPECT_EQ(json::to_text(Emu{-914400}), "-914400");
  EXPECT_EQ(read_both<Emu>("-914400"), Emu{-914400});
  // This is the largest signed 64-bit value. One more, in the list below, is refused instead of
  // wrapping round.
  EXPECT_EQ(read_both<Emu>("9223372036854775807"), Emu{9223372036854775807});
  // 1e3 is refused although its value is whole, because an exponent makes it a floating-point
  // number; path coordinates, which are doubles, do accept it.
  for (std::string_view text : {"1.5", "\"5\"", "9223372036854775808", "1e3"})
    EXPECT_FALSE(read_both<Emu>(text)) << text;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
