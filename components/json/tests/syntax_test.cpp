#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "json/scan.hpp"
#include "json/text_source.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

struct SyntaxCase {
  std::string text;
  std::string error;
};

TEST(Syntax, MalformedTextGivesPositionedMessages) {
  const std::vector<SyntaxCase> cases = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"   ", "EOF while parsing a value at line 1 column 3"},
      {"x", "expected value at line 1 column 1"},
      {"[1,]", "trailing comma at line 1 column 4"},
      {"{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"[1,2", "EOF while parsing a list at line 1 column 4"},
      {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
      {"1 2", "trailing characters at line 1 column 3"},
      {"{}\n\n x", "trailing characters at line 3 column 2"},
      {"\n  [tru]", "expected ident at line 2 column 7"},
      {"nul", "EOF while parsing a value at line 1 column 3"},
      {"\"abc", "EOF while parsing a string at line 1 column 4"},
      {"\"a\\x\"", "invalid escape at line 1 column 4"},
      {"\"\\u12g4\"", "invalid escape at line 1 column 6"},
      {"\"\\ud800\"", "lone leading surrogate in hex escape at line 1 column 8"},
      {"\"\\udc00\"", "invalid unicode code point at line 1 column 7"},
      {"\"a\x01\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"\"\xff\"", "invalid unicode code point at line 1 column 2"},
      {"\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 2"},
      {"1e400", "number out of range at line 1 column 5"},
      {"-1e400", "number out of range at line 1 column 6"},
      {"01", "invalid number at line 1 column 2"},
      {"-", "EOF while parsing a value at line 1 column 1"},
      {"-a", "invalid number at line 1 column 2"},
      {"1.", "EOF while parsing a value at line 1 column 2"},
      {"1.e3", "invalid number at line 1 column 3"},
      {"1e+", "EOF while parsing a value at line 1 column 3"},
  };
  for (const auto& c : cases) {
    auto r = json::parse(c.text);
    ASSERT_FALSE(r.has_value()) << c.text;
    EXPECT_EQ(r.error().text(), c.error) << c.text;
  }
}

// White space is skipped a word at a time: from every start in a text mixing the four white space
// bytes with bytes that only look like them (other control bytes, a high byte), the run ends where
// a byte-by-byte walk ends it.
TEST(Syntax, WhiteSpaceRunsEndAtTheFirstOtherByte) {
  std::string text;
  for (int k = 0; k < 24; ++k) {
    text.append(static_cast<std::size_t>(k % 11), " \n\t\r"[k % 4]);
    text.push_back("\x0b\x0c\x00\xa0x "[k % 6]);
  }
  const auto is_space = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
  for (std::size_t from = 0; from <= text.size(); ++from) {
    std::size_t end = from;
    while (end < text.size() && is_space(text[end])) ++end;
    EXPECT_EQ(json::scan::space_run(text, from), end) << from;
  }
  // And the reader stops there: a form feed after a run of blanks is no value.
  for (std::size_t blanks : {0, 7, 8, 9, 16, 17}) {
    const std::string spaced = std::string(blanks, ' ') + "\f1";
    EXPECT_EQ(json::parse(spaced).error().text(), "expected value at line 1 column " + std::to_string(blanks + 1));
    EXPECT_EQ(*json::parse(std::string(blanks, '\t') + "1" + std::string(blanks, '\n')), json::Value::from_u64(1));
  }
}

TEST(Syntax, DepthLimitIsTheCallers) {
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  EXPECT_TRUE(json::parse(nested(128), 128).has_value());
  auto deep = json::parse(nested(129), 128);
  ASSERT_FALSE(deep.has_value());
  EXPECT_EQ(deep.error().message(), "recursion limit exceeded");
  EXPECT_TRUE(json::parse(nested(127), 127).has_value());
  EXPECT_FALSE(json::parse(nested(128), 127).has_value());
  // Skipped values count as well: an unknown key cannot smuggle in deeper nesting.
  EXPECT_FALSE(json::parse("{\"x\":" + nested(200) + "}", 128).has_value());
  // Far beyond any limit the reader fails without exhausting the stack.
  EXPECT_FALSE(json::parse(std::string(100000, '['), 128).has_value());
}

struct NumberCase {
  std::string text;
  json::Number::Kind kind;
  std::string written;
};

TEST(Numbers, IntegersAreToldApartFromFloatsByTheirText) {
  using K = json::Number::Kind;
  const std::vector<NumberCase> cases = {
      {"0", K::Unsigned, "0"},
      {"18446744073709551615", K::Unsigned, "18446744073709551615"},
      {"18446744073709551616", K::Float, "1.8446744073709552e19"},
      {"-1", K::Signed, "-1"},
      {"-9223372036854775808", K::Signed, "-9223372036854775808"},
      {"-9223372036854775809", K::Float, "-9.223372036854776e18"},
      {"-0", K::Float, "-0.0"},
      {"1.0", K::Float, "1.0"},
      {"1e2", K::Float, "100.0"},
      {"2.5E-3", K::Float, "0.0025"},
      {"1e-400", K::Float, "0.0"},
  };
  for (const auto& c : cases) {
    auto v = json::parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    ASSERT_TRUE(v->is_number());
    EXPECT_EQ(v->as_number().kind, c.kind) << c.text;
    EXPECT_EQ(json::to_text(*v), c.written) << c.text;
  }
}

TEST(Writer, DoublesUseTheShortestRoundTripForm) {
  struct Case {
    double v;
    std::string text;
  };
  const std::vector<Case> cases = {
      {1.0, "1.0"},
      {12.0, "12.0"},
      {0.25, "0.25"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e16"},
      {0.00001, "0.00001"},
      {1e-6, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {123456.789, "123456.789"},
      {-2.5, "-2.5"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
      {5e-324, "5e-324"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.5e300, "1.5e300"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json::to_text(c.v), c.text);
    if (std::isfinite(c.v)) {
      auto back = json::from_text<double>(c.text);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(*back, c.v);
      EXPECT_EQ(std::signbit(*back), std::signbit(c.v));
    }
  }
}

TEST(Writer, StringsEscapeOnlyWhatMustBeEscaped) {
  EXPECT_EQ(json::to_text(std::string("a\"b\\c\n\t\x01\x1f/\xC3\xA9")), "\"a\\\"b\\\\c\\n\\t\\u0001\\u001f/\xC3\xA9\"");
  auto back = json::from_text<std::string>("\"\\u00e9\\ud83d\\ude00\\/\\b\\f\\r\"");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, "\xC3\xA9\xF0\x9F\x98\x80/\b\f\r");
}

TEST(Value, KeepsMemberOrderAndDuplicates) {
  const std::string text = R"({"b":1,"a":[true,null,"x",{}],"b":-2.5,"c":{"d":[]}})";
  auto v = json::parse(text);
  ASSERT_TRUE(v.has_value());
  ASSERT_EQ(v->as_object().size(), 4u);
  EXPECT_EQ(v->as_object()[2].first, "b");
  EXPECT_EQ(json::to_text(*v), text);
  auto spaced = json::parse(" {\n\"b\" : 1 ,\t\"a\":[ true , null,\"x\" ,{ } ] ,\"b\":-2.5,\"c\":{\"d\":[ ]}}\r\n");
  ASSERT_TRUE(spaced.has_value());
  EXPECT_EQ(*spaced, *v);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
