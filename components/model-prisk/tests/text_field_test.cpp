/*
 * Checks text fields and their two forms, the OOXML type name and JSON. A field is a slide number,
 * a date with a format number, or any other type kept by name. Reading an OOXML name cannot fail,
 * because a name that is not recognized becomes an other field with its text unchanged; reading
 * JSON can fail.
 */
#include "model_prisk/text/text_field.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::text::TextField;
using prisk_test::expect_reads;

TextField slide_number() { return TextField::SlideNumber{}; }
// The format is any 8-bit number here, though from_ooxml yields only 0 to 13.
TextField date(std::uint8_t format) { return TextField::DateTime{format}; }
TextField other(std::string type) { return TextField::Other{std::move(type)}; }

TEST(TextField, FromOoxml) {
  struct Case {
    std::string name;
    TextField field;
  };
  // Plain "datetime" is format 0, and a suffix must be a number from 1 to 13, with one plus sign
  // or leading zeros allowed. "datetime0" is kept as other, so it stays distinct from plain
  // "datetime". 256 and the 20-digit number must not wrap round into the valid range. Case and
  // spaces count, so "SLIDENUM" and "slidenum " are not slide numbers.
  const std::vector<Case> cases = {
      {"slidenum", slide_number()},
      {"SLIDENUM", other("SLIDENUM")},
      {"slideNum", other("slideNum")},
      {"slidenum ", other("slidenum ")},
      {"datetime", date(0)},
      {"datetime1", date(1)},
      {"datetime13", date(13)},
      {"datetime+5", date(5)},
      {"datetime05", date(5)},
      {"datetime0005", date(5)},
      {"datetime0", other("datetime0")},
      {"datetime14", other("datetime14")},
      {"datetime256", other("datetime256")},
      {"datetime99999999999999999999", other("datetime99999999999999999999")},
      {"datetime-1", other("datetime-1")},
      {"datetime+", other("datetime+")},
      {"datetime++5", other("datetime++5")},
      {"datetimeX", other("datetimeX")},
      {"Datetime1", other("Datetime1")},
      {"datetime 5", other("datetime 5")},
      {"datetime5 ", other("datetime5 ")},
      {"", other("")},
      {"datetim", other("datetim")},
  };
  for (const auto& c : cases) EXPECT_EQ(TextField::from_ooxml(c.name), c.field) << '"' << c.name << '"';
}

TEST(TextField, OoxmlTypeRoundTrips) {
  // Writing does not check the field: format 200 gives "datetime200", which would be read back as
  // other, and an other field named "slidenum" would come back as a slide number.
  const std::vector<std::pair<TextField, std::string>> cases = {
      {slide_number(), "slidenum"}, {date(0), "datetime"}, {date(10), "datetime10"},
      {date(200), "datetime200"},   {other(""), ""},       {other("slidenum"), "slidenum"},
      {other("footer"), "footer"},
  };
  for (const auto& [field, name] : cases) EXPECT_EQ(field.ooxml_type(), name);
  // Because of that, the round trip starts from names. One reading may change the spelling, but
  // reading the written name again must give the same field.
  for (const char* name : {"slidenum", "datetime", "datetime+5", "datetime05", "datetime13", "datetime14", "x", ""}) {
    const TextField f = TextField::from_ooxml(name);
    EXPECT_EQ(TextField::from_ooxml(f.ooxml_type()), f) << name;
  }
  // The sign is not kept, since the field holds just the number 5.
  EXPECT_EQ(TextField::from_ooxml("datetime+5").ooxml_type(), "datetime5");
}

TEST(TextFieldJson, FormsAndReadingRules) {
  // Kind and value may come in either order. A slide number accepts a null value but no other. A
  // date needs a format from 0 to 255, wider than in OOXML names, so 99 is read here and 256
  // fails.
  expect_reads<TextField>({
      {R"({"kind":"slideNumber"})", slide_number()},
      {R"({"kind":"slideNumber","value":null})", slide_number()},
      {R"({"value":null,"kind":"slideNumber"})", slide_number()},
      {R"({"kind":"dateTime","value":{"format":99}})", date(99)},
      {R"({"value":{"format":255},"kind":"dateTime"})", date(255)},
      {R"({"kind":"other","value":{"type":"x","format":1}})", other("x")},
      {R"({"kind":"dateTime"})", std::nullopt},
      {R"({"kind":"dateTime","value":{}})", std::nullopt},
      {R"({"kind":"dateTime","value":{"format":256}})", std::nullopt},
      {R"({"kind":"dateTime","value":{"format":-1}})", std::nullopt},
      {R"({"kind":"other","value":{}})", std::nullopt},
      {R"({"kind":"other","value":{"type":5}})", std::nullopt},
      {R"({"kind":"slideNumber","value":1})", std::nullopt},
      {R"({"kind":"slidenum"})", std::nullopt},
      {R"({"value":null})", std::nullopt},
  });
  // A slide number has nothing to carry, so no value key is written for it.
  EXPECT_EQ(json::to_text(slide_number()), R"({"kind":"slideNumber"})");
  EXPECT_EQ(json::to_text(date(7)), R"({"kind":"dateTime","value":{"format":7}})");
  EXPECT_EQ(json::to_text(other("")), R"({"kind":"other","value":{"type":""}})");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
