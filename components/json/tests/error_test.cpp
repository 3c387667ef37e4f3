#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"
#include "probe_types.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using json::ErrorCode;

// A failed read keeps what went wrong as a code with its parts, so a caller can act on the kind
// of error; the text is written from the parts.
TEST(Error, ReadsGiveCodesWithTheirParts) {
  struct Case {
    std::string_view text;
    ErrorCode code;
    std::string_view name;      // the key, variant or choice named
    std::string_view expected;  // what an invalid type, value or length expected
    std::string message;
  };
  const std::vector<Case> cases = {
      {R"({"x":1,"x":2})", ErrorCode::DuplicateField, "x", "", "duplicate field `x`"},
      {R"({"w":1})", ErrorCode::MissingField, "x", "", "missing field `x`"},
      {R"({"x":"1","y":2})", ErrorCode::InvalidType, "", "i64", "invalid type: string \"1\", expected i64"},
      {R"({"x":1,"y":2,"count":-1})", ErrorCode::InvalidValue, "", "u32", "invalid value: integer `-1`, expected u32"},
      {R"([1])", ErrorCode::InvalidLength, "", "struct Frame with 9 elements",
       "invalid length 1, expected struct Frame with 9 elements"},
      {R"({"x":1,"y":2)", ErrorCode::Syntax, "", "", "EOF while parsing an object"},
  };
  for (const auto& c : cases) {
    const auto r = json::from_text<probe::Frame>(c.text);
    ASSERT_FALSE(r.has_value()) << c.text;
    const json::Error& e = r.error();
    EXPECT_EQ(e.code(), c.code) << c.text;
    EXPECT_EQ(e.message(), c.message) << c.text;
    if (!c.name.empty()) {
      EXPECT_EQ(e.name(), c.name) << c.text;
    }
    if (!c.expected.empty()) {
      EXPECT_EQ(e.expected(), c.expected) << c.text;
    }
    EXPECT_TRUE(e.has_position()) << c.text;
  }
}

TEST(Error, PartsOfEachCode) {
  const auto unknown = json::from_text<probe::Anchor>(R"("x")");
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().code(), ErrorCode::UnknownVariant);
  EXPECT_EQ(unknown.error().name(), "x");
  EXPECT_EQ(unknown.error().variants(), (std::vector<std::string>{"t", "ctr", "b"}));

  const auto untagged = json::from_text<probe::CellValue>("true");
  ASSERT_FALSE(untagged.has_value());
  EXPECT_EQ(untagged.error().code(), ErrorCode::NoUntaggedMatch);
  EXPECT_EQ(untagged.error().name(), "CellValue");

  const auto syntax = json::from_text<probe::Frame>("[1,]");
  ASSERT_FALSE(syntax.has_value());
  EXPECT_EQ(syntax.error().code(), ErrorCode::Syntax);
  EXPECT_EQ(syntax.error().syntax(), json::SyntaxError::TrailingComma);
  EXPECT_EQ(syntax.error().text(), "trailing comma at line 1 column 4");

  const auto length = json::from_text<std::pair<int, int>>("[1]");
  ASSERT_FALSE(length.has_value());
  EXPECT_EQ(length.error().length(), 1u);

  const auto custom = json::Error::custom("no room");
  EXPECT_EQ(custom.code(), ErrorCode::Custom);
  EXPECT_EQ(custom.text(), "no room");
  // Errors are equal when they say the same at the same place.
  EXPECT_EQ(json::Error::custom("missing field `x`"), json::Error::missing_field("x"));
  EXPECT_NE(json::Error::missing_field("x"), json::Error::missing_field("y"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
