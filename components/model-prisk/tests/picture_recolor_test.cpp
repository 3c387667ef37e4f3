/*
 * Checks the recolor choice of a picture: its equality, its JSON forms and its error messages. A
 * recolor is one of five kinds, and only blackWhite and duotone carry data. JSON gives the kind
 * and its value either as an object or as an array of exactly two items, while writing uses the
 * object form. The reading tests fix what is accepted, and the last test sends written text back
 * through the reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/picture/recolor.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Rgb;
using model_prisk::picture::BlackWhite;
using model_prisk::picture::Duotone;
using model_prisk::picture::Grayscale;
using model_prisk::picture::is_no_recolor;
using model_prisk::picture::Recolor;
using model_prisk::picture::Sepia;
using prisk_test::expect_reads;
using prisk_test::rewritten;

// Dark comes first, then light; swapping them makes a different recolor.
const Duotone black_white_duo{Rgb{0, 0, 0}, Rgb{255, 255, 255}};

TEST(Recolor, OnlyNoneIsNoRecolor) {
  EXPECT_TRUE(is_no_recolor(Recolor{}));
  EXPECT_TRUE(is_no_recolor(Recolor{Recolor::None{}}));
  // A threshold of 0 still counts as a recolor, because the kind decides and not the data.
  for (const Recolor& r : {Recolor{Grayscale{}}, Recolor{Sepia{}}, Recolor{BlackWhite{0}}, Recolor{black_white_duo}})
    EXPECT_FALSE(is_no_recolor(r)) << json::to_text(r);
}

TEST(Recolor, EqualityByKindAndData) {
  EXPECT_EQ(Recolor{BlackWhite{0.0}}, Recolor{BlackWhite{-0.0}});
  // NaN is unequal to itself, so a blackWhite recolor with a NaN threshold does not even equal its
  // own copy.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NE(Recolor{BlackWhite{nan}}, Recolor{BlackWhite{nan}});
  EXPECT_NE(Recolor{Grayscale{}}, Recolor{Sepia{}});
  // Dark compares with dark, light with light.
  EXPECT_NE(Recolor{black_white_duo}, (Recolor{Duotone{Rgb{255, 255, 255}, Rgb{0, 0, 0}}}));
}

// Kinds without data accept a missing or null value in the object form, but the array form must
// spell the null out, so ["none"] fails. Kind names are case-sensitive. Thresholds outside 0 to 1
// are kept unchanged. A colour may start with # and use lower case; of eight digits the first two
// are dropped, so 80FFFFFF reads as FFFFFF, while five digits fail.
TEST(Recolor, Reads) {
  expect_reads<Recolor>({
      {R"({"kind":"none"})", Recolor{}},
      {R"({"kind":"grayscale"})", Recolor{Grayscale{}}},
      {R"({"kind":"grayscale","value":null})", Recolor{Grayscale{}}},
      {R"({"kind":"sepia","other":[1,2]})", Recolor{Sepia{}}},
      {R"({"value":{"threshold":0.5},"kind":"blackWhite"})", Recolor{BlackWhite{0.5}}},
      {R"({"kind":"blackWhite","value":{"threshold":1.5}})", Recolor{BlackWhite{1.5}}},
      {R"({"kind":"blackWhite","value":{"threshold":-0.2,"x":1}})", Recolor{BlackWhite{-0.2}}},
      {R"({"kind":"blackWhite","value":{"threshold":1}})", Recolor{BlackWhite{1.0}}},
      {R"(["duotone",{"dark":"000000","light":"#ffffff"}])", Recolor{black_white_duo}},
      {R"({"kind":"duotone","value":{"light":"80FFFFFF","dark":"000000"}})", Recolor{black_white_duo}},
      {R"(["none",null])", Recolor{}},
      // Failures.
      {R"({"kind":"grayscale","value":1})", std::nullopt},
      {R"({"kind":"none","value":{}})", std::nullopt},
      {R"({"kind":"blackWhite","value":[0.5]})", std::nullopt},
      {R"({"kind":"blackWhite","value":null})", std::nullopt},
      {R"({"kind":"blackWhite","value":{"threshold":"0.5"}})", std::nullopt},
      {R"({"kind":"duotone","value":{"dark":"00000","light":"FFFFFF"}})", std::nullopt},
      {R"({"kind":"duotone","value":{"dark":"000000","dark":"000000","light":"FFFFFF"}})", std::nullopt},
      {R"({"kind":"Sepia"})", std::nullopt},
      {R"(["none"])", std::nullopt},
      {R"(["sepia",null,null])", std::nullopt},
      {R"("sepia")", std::nullopt},
      {R"(null)", std::nullopt},
  });
}

// An empty duotone value reports `dark` before `light`, following field order. The unknown kind
// message lists the accepted names in order, so a new kind changes this text too.
TEST(Recolor, ReadErrorsNameTheFault) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({})", "missing field `kind`"},
      {R"({"kind":"blackWhite"})", "missing field `value`"},
      {R"({"kind":"blackWhite","value":{}})", "missing field `threshold`"},
      {R"({"kind":"duotone","value":{}})", "missing field `dark`"},
      {R"({"kind":"duotone","value":{"dark":"000000"}})", "missing field `light`"},
      {R"({"kind":"sepia","kind":"none"})", "duplicate field `kind`"},
      {R"({"kind":"blackWhite","value":{"threshold":1},"value":{"threshold":1}})", "duplicate field `value`"},
      {R"({"kind":"Sepia"})",
       "unknown variant `Sepia`, expected one of `none`, `grayscale`, `sepia`, `blackWhite`, `duotone`"},
  };
  for (const auto& [text, message] : cases) {
    auto r = json::from_text<Recolor>(text);
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error().message(), message) << text;
  }
}

TEST(Recolor, WritesKindThenData) {
  EXPECT_EQ(json::to_text(Recolor{}), R"({"kind":"none"})");
  EXPECT_EQ(json::to_text(Recolor{Grayscale{}}), R"({"kind":"grayscale"})");
  EXPECT_EQ(json::to_text(Recolor{BlackWhite{0.5}}), R"({"kind":"blackWhite","value":{"threshold":0.5}})");
  // Colours are written in one form whatever was read: upper case and without the #.
  EXPECT_EQ(rewritten<Recolor>(R"(["duotone",{"dark":"000000","light":"#ffffff"}])"),
            R"({"kind":"duotone","value":{"dark":"000000","light":"FFFFFF"}})");
  // 1.0 / 3 has no short decimal form, so this case fails unless the writer gives enough digits to
  // restore the same double.
  for (const Recolor& r : {Recolor{}, Recolor{Sepia{}}, Recolor{BlackWhite{1.0 / 3}}, Recolor{black_white_duo}})
    EXPECT_EQ(json::from_text<Recolor>(json::to_text(r)).value(), r);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
