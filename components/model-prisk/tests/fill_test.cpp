/*
 * Pins down how a Fill is read from JSON, written back and compared. The reading table goes
 * through expect_reads, which runs each text both directly and through buffered content and takes
 * std::nullopt to mean that the read must fail. The write and equality tests reuse the same
 * constants, so changing one shifts several tests.
 */
#include "model_prisk/shape/fill.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::AutoColor;
using core_model::color::Color;
using core_model::color::Rgb;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using model_prisk::shape::Fill;
using prisk_test::expect_reads;
using prisk_test::rewritten;

const Fill kNone{Fill::None{}};
const Fill kRed{Color{Rgb{255, 0, 0}}};
const Fill kAuto{Color{AutoColor{}}};

Fill accent1(double tint) { return Fill{Color{ThemeColor{ThemeColorSlot::Accent1, tint}}}; }

TEST(FillJson, ReadingRules) {
  // Keys may come in any order and an unknown one such as alpha is skipped, but a repeated kind
  // fails. A none fill accepts a missing or null value and refuses even an empty object. The array
  // form is positional and needs exactly two elements, so none must spell out its null.
  expect_reads<Fill>({
      {R"({"kind":"none"})", kNone},
      {R"({"value":null,"kind":"none"})", kNone},
      {R"({"value":{"kind":"auto"},"kind":"solid"})", kAuto},
      {R"({"kind":"solid","value":{"kind":"rgb","value":"FF0000"},"alpha":[0.5]})", kRed},
      {R"(["none",null])", kNone},
      {R"(["solid",{"kind":"auto"}])", kAuto},
      {R"({"kind":"solid","value":{"kind":"theme","value":{"slot":"accent1","tint":0.25}}})", accent1(0.25)},
      {R"({"kind":"none","value":{"kind":"auto"}})", std::nullopt},
      {R"({"kind":"none","value":{}})", std::nullopt},
      {R"({"kind":"solid"})", std::nullopt},
      {R"({"kind":"solid","value":{"kind":"rgb","value":"GG0000"}})", std::nullopt},
      {R"({"kind":"Solid","value":{"kind":"auto"}})", std::nullopt},
      {R"({"kind":"gradient"})", std::nullopt},
      {R"({"value":null})", std::nullopt},
      {R"({"kind":"none","kind":"none"})", std::nullopt},
      {R"(["none"])", std::nullopt},
      {R"(["solid",{"kind":"auto"},1])", std::nullopt},
      {R"([])", std::nullopt},
      {R"("none")", std::nullopt},
      {R"(null)", std::nullopt},
  });
}

TEST(FillJson, WrittenForms) {
  EXPECT_EQ(json::to_text(kNone), R"({"kind":"none"})");
  EXPECT_EQ(json::to_text(kRed), R"({"kind":"solid","value":{"kind":"rgb","value":"FF0000"}})");
  // Rewriting normalises: the null value is dropped here, and below the unknown x goes and ff0000
  // comes back in upper case.
  EXPECT_EQ(rewritten<Fill>(R"({"value":null,"kind":"none"})"), R"({"kind":"none"})");
  EXPECT_EQ(rewritten<Fill>(R"({"x":1,"kind":"solid","value":{"kind":"rgb","value":"ff0000"}})"),
            R"({"kind":"solid","value":{"kind":"rgb","value":"FF0000"}})");
}

TEST(Fill, EqualityAndTheOptionalFill) {
  // Tints compare as numbers, so the two zeros are equal although their bits differ.
  EXPECT_EQ(accent1(0.0), accent1(-0.0));
  EXPECT_NE(accent1(0.25), accent1(0.5));
  EXPECT_NE(kNone, kAuto);
  EXPECT_EQ(Fill{}, kNone);
  // An unset optional fill and a present none fill are different values, read and written apart.
  auto unset = json::from_text<std::optional<Fill>>("null");
  auto none = json::from_text<std::optional<Fill>>(R"({"kind":"none"})");
  // This checks that both reads succeeded; whether a fill is present is the inner optional's
  // answer, tested next.
  ASSERT_TRUE(unset.has_value() && none.has_value());
  EXPECT_FALSE(unset->has_value());
  EXPECT_EQ(*none, std::optional<Fill>(kNone));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
